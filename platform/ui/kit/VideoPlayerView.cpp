/*
 * Keeps the playback state of one video and draws either the latest picture or a poster. Calls to
 * play, pause and stop change the state and pass the request to a backend, if there is one; the
 * backend answers through showFrame and playbackFailed. Both answers are ignored once the view is
 * stopped, so late ones cannot disturb the poster. Stopping and failing both return to the poster
 * through showPoster, and only a failure sets failed_ and may show the failure label.
 */
#include "ui/kit/VideoPlayerView.h"

#include "core/Log.h"
#include "ui/controls/Label.h"
#include "ui/graphics/BezierPath.h"
#include "ui/graphics/GraphicsContext.h"

#include <utility>

namespace ui {

namespace {

constexpr const char* kVideoLogTag = "VideoPlayerView";
constexpr double kPlayMarkSide = 36;
constexpr double kPosterTitleInset = 12;
constexpr double kPosterTitleHeight = 20;
constexpr double kPosterFailureGap = 10;
constexpr double kPosterFailureHeight = 20;

// The factory lives inside a function, so it is constructed on first use and can be installed
// during start-up in any order.
std::function<std::unique_ptr<VideoPlayerView::Backend>()>& videoBackendFactory() {
    static std::function<std::unique_ptr<VideoPlayerView::Backend>()> factory;
    return factory;
}

}  // namespace

void VideoPlayerView::setBackendFactory(std::function<std::unique_ptr<Backend>()> factory) {
    videoBackendFactory() = std::move(factory);
}

VideoPlayerView::VideoPlayerView(const Rect& frame) : View(frame) {
    setBackgroundColor(Color::fromRgbValue(0x101420));
    setClipsToBounds(true);
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setNumberOfLines(1);
    titleLabel_->setTextColor(Color::white());
    addSubview(titleLabel_);
    failureLabel_ = std::make_shared<Label>();
    failureLabel_->setNumberOfLines(1);
    failureLabel_->setTextColor(Color::white());
    failureLabel_->setFont(Font::system(13));
    failureLabel_->setTextAlignment(TextAlignment::center);
    failureLabel_->setHidden(true);
    addSubview(failureLabel_);
}

VideoPlayerView::~VideoPlayerView() {
    // Uses backend_ directly, because backend() could create one just to stop it. A view that is
    // already stopped has nothing left to end.
    if (backend_ && state_ != State::stopped) backend_->stop(*this);
}

void VideoPlayerView::setAttributedTitle(const AttributedString& title) { titleLabel_->setAttributedText(title); }

std::string VideoPlayerView::titleText() const { return titleLabel_->attributedText().string(); }

void VideoPlayerView::setFailureText(const std::string& text) { failureLabel_->setText(text); }

std::string VideoPlayerView::failureText() const { return failureLabel_->text(); }

bool VideoPlayerView::isPlayableAddress(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

void VideoPlayerView::setVideoAddress(std::optional<std::string> address) {
    // Setting the same address again neither interrupts playback nor clears a failure.
    if (address == videoAddress_) return;
    // Stops while the old address is still set. After a failure the state is already stopped and
    // this does nothing, so the failure is cleared separately below.
    stop();
    videoAddress_ = std::move(address);
    failed_ = false;
    failureLabel_->setHidden(true);
}

VideoPlayerView::Backend* VideoPlayerView::backend() {
    // The backend is made on first need, at most once per view. The flag is separate from the
    // pointer so that a missing factory, or one that returned null, is not asked again; a factory
    // installed later reaches only views that have not asked yet.
    if (!backendMade_) {
        backendMade_ = true;
        if (videoBackendFactory()) backend_ = videoBackendFactory()();
    }
    return backend_.get();
}

bool VideoPlayerView::play() {
    if (!videoAddress_ || !isPlayableAddress(*videoAddress_)) {
        core::Log::warning(kVideoLogTag, "not an http(s) video address; the cover stays");
        state_ = State::stopped;
        return false;
    }
    // Only a stopped or paused view goes on to the backend, whose play also serves as resume.
    if (state_ == State::playing) return true;
    failed_ = false;
    failureLabel_->setHidden(true);
    // The state changes before the backend is called, since showFrame and playbackFailed would
    // ignore an answer given during that call if the view still counted as stopped.
    state_ = State::playing;
    if (auto* media = backend()) media->play(*this, *videoAddress_);
    setNeedsDisplay();
    return true;
}

void VideoPlayerView::pause() {
    if (state_ != State::playing) return;
    if (auto* media = backend()) media->pause(*this);
    // The frame and position stay, so a paused video keeps its last picture.
    state_ = State::paused;
    setNeedsDisplay();
}

void VideoPlayerView::stop() {
    if (state_ == State::stopped) return;
    if (auto* media = backend()) media->stop(*this);
    state_ = State::stopped;
    showPoster();
}

void VideoPlayerView::showPoster() {
    // Letting go of the frame is what makes draw return to the poster.
    frame_.reset();
    positionMs_ = 0;
    titleLabel_->setHidden(false);
    setNeedsDisplay();
}

void VideoPlayerView::showFrame(ImagePtr frame, int64_t positionMs) {
    // A null picture leaves the previous one in place, so the view does not fall back to the
    // poster during playback.
    if (state_ == State::stopped || !frame) return;
    frame_ = std::move(frame);
    positionMs_ = positionMs;
    // The picture speaks for itself; the title belongs to the poster.
    titleLabel_->setHidden(true);
    setNeedsDisplay();
}

void VideoPlayerView::playbackFailed() {
    if (state_ == State::stopped) return;
    core::Log::warning(kVideoLogTag, "the video could not be played; the poster stays");
    // The backend receives this stop from inside its own failure report, so it must cope with
    // being called back there.
    if (auto* media = backend()) media->stop(*this);
    state_ = State::stopped;
    failed_ = true;
    // Without a failure text the label stays hidden. The text is checked only here, so it has to
    // be set before the failure to appear.
    failureLabel_->setHidden(failureLabel_->text().empty());
    showPoster();
}

void VideoPlayerView::layoutSubviews() {
    View::layoutSubviews();
    const Rect area = bounds();
    titleLabel_->setFrame(Rect{kPosterTitleInset, kPosterTitleInset, area.size.width - 2 * kPosterTitleInset,
                               kPosterTitleHeight});
    // Starts below the play mark: in a view 180 high the disc ends at 90 + 18 = 108 and the text
    // begins at 118.
    failureLabel_->setFrame(Rect{kPosterTitleInset, area.size.height / 2 + kPlayMarkSide / 2 + kPosterFailureGap,
                                 area.size.width - 2 * kPosterTitleInset, kPosterFailureHeight});
}

void VideoPlayerView::draw(GraphicsContext& context, const Rect& rect) {
    View::draw(context, rect);
    if (frame_) {
        // Letterboxed on the dark frame, as players show a picture of another shape.
        context.drawImage(*frame_, bounds(), ContentMode::scaleAspectFit);
        return;
    }
    // The poster's play mark, a round disc with a triangle in the middle,
    // offers to play: a video already playing, whose pictures have not come
    // (or never come without a media backend), offers nothing, and no mark
    // shows through a notice laid over its middle.
    if (state_ == State::playing) return;
    const Rect area = bounds();
    const Point centre{area.size.width / 2, area.size.height / 2};
    context.setFillColor(Color::white().withAlpha(0.25));
    context.fill(BezierPath::oval(
        Rect{centre.x - kPlayMarkSide / 2, centre.y - kPlayMarkSide / 2, kPlayMarkSide, kPlayMarkSide}));
    BezierPath triangle;
    // The triangle spans from 6 left of the centre to 9 right of it, and 9 above and below, for a
    // mark of side 36.
    triangle.moveTo(Point{centre.x - kPlayMarkSide / 6, centre.y - kPlayMarkSide / 4});
    triangle.lineTo(Point{centre.x + kPlayMarkSide / 4, centre.y});
    triangle.lineTo(Point{centre.x - kPlayMarkSide / 6, centre.y + kPlayMarkSide / 4});
    triangle.close();
    context.setFillColor(Color::white());
    context.fill(triangle);
}

}  // namespace ui
