#pragma once

#include "ui/graphics/Color.h"
#include "ui/graphics/Image.h"

#include <functional>
#include <optional>
#include <string_view>

// QR codes for invitation links, share posters and deposit addresses, and
// rounded copies of images. QR images are made at scale 1 (a point a pixel).

using QRCodeCompletion = std::function<void(ui::ImagePtr image)>;

// A copy of the image at the screen's scale clipped to a rounded rectangle;
// the radius is taken as 0 when negative and as half the shorter side when
// greater.
ui::ImagePtr roundedCornerImageWithCornerRadius(const ui::Image& receiver, double radius);

// Makes the QR code (error correction level M) of the message's UTF-8 bytes,
// about size pixels square with sharp modules (sizes are held between 256 and
// 800), dark modules in the code colour (black when none) on the background
// colour (white when none; a clear background stays transparent), with the
// centre image drawn at its own size in the middle, and hands it to the
// completion before returning. The completion gets no image (nullptr) for an
// empty message or one too long for a QR code. Nothing is made without a
// completion.
void gd_QRCodeImageWithQRCodeImageSize(double qrCodeImageSize, const std::optional<ui::Color>& qrCodeImageColor,
                                       const std::optional<ui::Color>& qrCodeBgImageColor,
                                       const ui::ImagePtr& centerImage, std::string_view codeMessage,
                                       const QRCodeCompletion& completion);

// The steps of the above, each handing its result on to the next.
// Scales the code's modules (one pixel each, dark on light) by the largest
// factor that fits the size (at most 800 pixels; no image otherwise),
// without smoothing, as a grey image; then recolours it unless the colours
// are opaque black on opaque white.
void createNonInterpolatedUIImageFormCIImage(const ui::ImagePtr& image, double size,
                                             const std::optional<ui::Color>& color,
                                             const std::optional<ui::Color>& bgColor, const ui::ImagePtr& centerImage,
                                             const QRCodeCompletion& completion);
// Gives light pixels the background colour and dark ones the code colour.
void imageBlackToTransparent(const ui::ImagePtr& image, const std::optional<ui::Color>& color,
                             const std::optional<ui::Color>& bgColor, const ui::ImagePtr& centerImage,
                             const QRCodeCompletion& completion);
// Draws sub centred over the image at its own size; the image alone without sub.
void addSubImage(const ui::ImagePtr& image, const ui::ImagePtr& sub, const QRCodeCompletion& completion);
