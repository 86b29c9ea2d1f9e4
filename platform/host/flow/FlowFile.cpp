/*
 * Turns the YAML text of a journey into a list of FlowSteps, and refuses what it cannot read with
 * a std::invalid_argument that says where it stands. FlowFile::read loads the text and parse hands
 * it to a FlowFileReader, which walks the list: a step's name picks the command, and the command
 * picks the method that checks the value's keys and fills in the step. The steps of a repeat are
 * read by the same reader; a runFlow makes a new reader for its file and passes on the chain of
 * files being read. Nested files are therefore read in full before parse returns, so a mistake in
 * one of them shows up at once.
 */
#include "host/flow/FlowFile.h"

#include "host/flow/FlowDates.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace host {

namespace {

// runFlow inside runFlow: deeper than this is a journey that runs itself.
constexpr int kDeepestFlow = 8;

// The one list of step names the reader knows: command() looks a name up here and builds its
// "unknown step" message from it, in this order. A command that is not listed cannot be written in
// a journey, even if readValue has a case for it.
const std::vector<FlowCommand>& allFlowCommands() {
    static const std::vector<FlowCommand> commands = {
        FlowCommand::launchApp,          FlowCommand::openLink,         FlowCommand::back,
        FlowCommand::hideKeyboard,       FlowCommand::tapOn,            FlowCommand::doubleTapOn,
        FlowCommand::longPressOn,        FlowCommand::drag,             FlowCommand::inputText,
        FlowCommand::eraseText,
        FlowCommand::pasteText,          FlowCommand::swipe,            FlowCommand::scroll,
        FlowCommand::scrollUntilVisible, FlowCommand::assertVisible,    FlowCommand::assertNotVisible,
        FlowCommand::extendedWaitUntil,  FlowCommand::waitForAnimationToEnd, FlowCommand::copyTextFrom,
        FlowCommand::tapOnNotification,  FlowCommand::assertLinkOpened,
        FlowCommand::takeScreenshot,     FlowCommand::runFlow,          FlowCommand::repeat,
        FlowCommand::brokerAnswers,
    };
    return commands;
}

// The keys a selector may have when it is written straight into a step's map. selectorInStep uses
// them to tell the selector's keys from the step's own, so a new selector key needs an entry here
// as well as a branch in selector(); without the entry a step such as tapOn refuses it as unknown.
const std::set<std::string> kSelectorKeys = {"text", "id",    "image", "index", "enabled", "size",   "fontSize",
                                             "dot",  "on",    "below", "above", "leftOf",  "rightOf"};

// Sets the one-line style on a node and on the values below it. A YAML::Node is a handle to shared
// data, so although node is passed by value the change is made in the caller's tree.
void setFlowStyle(YAML::Node node) {
    if (node.IsMap() || node.IsSequence()) node.SetStyle(YAML::EmitterStyle::Flow);
    if (node.IsMap()) {
        for (auto entry : node) setFlowStyle(entry.second);
    } else if (node.IsSequence()) {
        for (auto item : node) setFlowStyle(item);
    }
}

// The step as written, on one line: "tapOn: {text: Sign in, index: 1}".
std::string oneLine(const YAML::Node& item) {
    // Cloned because setFlowStyle changes the nodes it is given, and item still belongs to the
    // document being read.
    YAML::Node copy = YAML::Clone(item);
    setFlowStyle(copy);
    YAML::Emitter emitter;
    emitter << copy;
    std::string text = emitter.c_str();
    // A step map comes out as "{tapOn: ...}": the braces add nothing.
    if (item.IsMap() && text.size() > 2 && text.front() == '{' && text.back() == '}') text = text.substr(1, text.size() - 2);
    return text;
}

// Reads the steps of one file; a runFlow reads its file with a reader of its own.
class FlowFileReader {
public:
    // running is the chain of files being read, from the journey down to path itself, as canonical
    // paths. Its last entry must be this file's own, since a size of one is what marks the reader
    // of the journey.
    FlowFileReader(std::filesystem::path path, std::vector<std::filesystem::path> running)
        : path_(std::move(path)), running_(std::move(running)) {}

    // Reads a whole file. The text goes through FlowDates before the YAML is loaded, so values and
    // step.source hold the expanded text. Errors of both leave as std::invalid_argument, the same
    // type that fail throws.
    std::vector<FlowStep> readSteps(const std::string& yaml) {
        YAML::Node root;
        try {
            root = YAML::Load(FlowDates::expandForToday(yaml));
        } catch (const std::invalid_argument& error) {
            // No YAML has been loaded at this point, so there is no mark to take a line from and
            // the message names the file alone.
            throw std::invalid_argument(path_.string() + ": " + error.what());
        } catch (const YAML::ParserException& error) {
            throw std::invalid_argument(where(error.mark.line) + error.msg);
        }
        if (!root.IsSequence()) fail(root, "a journey is a list of steps (\"- tapOn: Sign in\")");
        std::vector<FlowStep> steps = stepsOf(root, true);
        // Asked of the journey alone: a file run by runFlow has a longer chain and continues in
        // the app already launched. The empty check comes first, as front() on an empty list is
        // undefined.
        if (running_.size() == 1 && (steps.empty() || steps.front().command != FlowCommand::launchApp)) {
            fail(root, "a journey starts with launchApp");
        }
        return steps;
    }

private:
    std::string where(int zeroBasedLine) const {
        return path_.string() + ":" + std::to_string(zeroBasedLine + 1) + ": ";
    }

    // A node that stands nowhere in the file (a value left out) is the step's own.
    [[noreturn]] void fail(const YAML::Node& node, const std::string& message) const {
        // IsDefined is asked first because Mark() throws on the invalid node that a lookup of a
        // missing key returns. A default-made node, as for a step with no value, is defined but
        // has line -1, and it too falls back on stepLine_.
        const int line = node.IsDefined() && node.Mark().line >= 0 ? node.Mark().line : stepLine_;
        throw std::invalid_argument(where(line) + message);
    }

    // journey: the file's own list of steps, where launchApp comes first.
    std::vector<FlowStep> stepsOf(const YAML::Node& list, bool journey) {
        std::vector<FlowStep> steps;
        for (const auto& item : list) {
            steps.push_back(step(item));
            // True for the step just added when it is the journey's first. In a repeat journey is
            // false, and in a file run by runFlow the chain is longer than one, so launchApp is
            // refused in both, even as their first step.
            const bool first = journey && running_.size() == 1 && steps.size() == 1;
            if (steps.back().command == FlowCommand::launchApp && !first) {
                fail(item, "launchApp comes only as the journey's first step");
            }
        }
        return steps;
    }

    // Reads one list item, either a bare name ("- back") or a map of one name to its value ("-
    // tapOn: Sign in"). For a bare name value stays null, the same as for "- back:". A second key
    // beside the name is refused, so optional and label belong inside the step's value.
    FlowStep step(const YAML::Node& item) {
        YAML::Node nameNode;
        YAML::Node value;
        if (item.IsScalar()) {
            nameNode = item;
        } else if (item.IsMap() && item.size() == 1) {
            nameNode = item.begin()->first;
            value = item.begin()->second;
        } else {
            fail(item, "a step is a step name, or a map of one step name to its value");
        }
        // Set before the value is read, so that a complaint about a value left out still names
        // this step's line.
        stepLine_ = item.Mark().line;
        FlowStep step;
        step.command = command(nameNode);
        step.file = path_;
        step.line = item.Mark().line + 1;
        step.source = oneLine(item);
        // A value given as plain text has no room for optional or label, so those steps keep the
        // defaults.
        if (value.IsMap()) readCommon(step, value);
        readValue(step, value);
        return step;
    }

    // Finds the command by exact name, capitals included. A name node that is not a scalar gives
    // an empty text and ends up as an unknown step.
    FlowCommand command(const YAML::Node& name) const {
        const std::string text = name.Scalar();
        for (const FlowCommand command : allFlowCommands()) {
            if (text == flowCommandName(command)) return command;
        }
        std::string known;
        for (const FlowCommand command : allFlowCommands()) known += std::string(known.empty() ? "" : ", ") + flowCommandName(command);
        fail(name, "unknown step \"" + text + "\" (the steps are " + known + ")");
    }

    void readCommon(FlowStep& step, const YAML::Node& map) const {
        if (const auto optional = map["optional"]) step.optional = boolean(optional);
        if (const auto label = map["label"]) step.label = scalar(label);
    }

    // Every key of map must be one of allowed (or optional, label).
    void allowKeys(const YAML::Node& map, const FlowStep& step, std::set<std::string> allowed) const {
        // readCommon reads these two from the map of a step whatever its command, so they are
        // added here and callers list just their own keys. allowed is a copy, which leaves the
        // caller's set as it was.
        allowed.insert({"optional", "label"});
        for (const auto& entry : map) {
            const std::string key = entry.first.Scalar();
            if (allowed.contains(key)) continue;
            std::string keys;
            for (const auto& name : allowed) keys += (keys.empty() ? "" : ", ") + name;
            fail(entry.first, "unknown key \"" + key + "\" for " + flowCommandName(step.command) + " (it takes " +
                                  keys + ")");
        }
    }

    // For steps that work without a value. Nothing or null passes, and so does a map of allowed
    // keys, by default just optional and label; a plain text or a list is refused. Callers that go
    // on to read keys must still check IsMap, as this also returns for a null value.
    void expectNothing(const FlowStep& step, const YAML::Node& value, std::set<std::string> allowed = {}) const {
        if (!value || value.IsNull()) return;
        if (!value.IsMap()) fail(value, std::string(flowCommandName(step.command)) + " takes no value");
        allowKeys(value, step, std::move(allowed));
    }

    std::string scalar(const YAML::Node& node) const {
        if (!node.IsScalar()) fail(node, "expected a text here");
        return node.Scalar();
    }

    // Takes exactly "true" or "false"; "yes", "True" or "1" is refused rather than guessed at. A
    // node that is not a scalar is treated as an empty text and gets the same message.
    bool boolean(const YAML::Node& node) const {
        const std::string text = node.IsScalar() ? node.Scalar() : "";
        if (text == "true") return true;
        if (text == "false") return false;
        fail(node, "expected true or false, not \"" + text + "\"");
    }

    // A whole number no smaller than least. stoll stops at the first character it cannot use and
    // reports how far it came, so the whole text must have been used: "12ms" uses 2 of 4
    // characters and "1.5" uses 1 of 3, and both are refused. An empty text or a number too large
    // for the type makes stoll throw, which ends in the same message through used = 0.
    int64_t integer(const YAML::Node& node, int64_t least) const {
        const std::string text = node.IsScalar() ? node.Scalar() : "";
        std::size_t used = 0;
        int64_t number = 0;
        try {
            number = std::stoll(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != text.size()) fail(node, "expected a whole number, not \"" + text + "\"");
        if (number < least) fail(node, "expected a number of at least " + std::to_string(least));
        return number;
    }

    // An integer with an upper limit, checked before the cast so that the value is known to fit an
    // int.
    int count(const YAML::Node& node, int least) const {
        constexpr int64_t kLargestCount = 100000;
        const int64_t number = integer(node, least);
        if (number > kLargestCount) fail(node, "expected a number of at most " + std::to_string(kLargestCount));
        return static_cast<int>(number);
    }

    FlowPoint point(const YAML::Node& node) const {
        const auto point = FlowPoint::parse(scalar(node));
        if (!point) fail(node, "a point is \"x,y\" in points or shares of the screen (\"50%,80%\")");
        return *point;
    }

    FlowDirection direction(const YAML::Node& node) const {
        std::string text = scalar(node);
        // Lets "up" or "Up" stand for UP. toupper is undefined for negative values, hence the
        // unsigned char; the message below quotes the text as it was written.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        if (text == "UP") return FlowDirection::up;
        if (text == "DOWN") return FlowDirection::down;
        if (text == "LEFT") return FlowDirection::left;
        if (text == "RIGHT") return FlowDirection::right;
        fail(node, "a direction is UP, DOWN, LEFT or RIGHT, not \"" + node.Scalar() + "\"");
    }

    // written: where the selector stands in the file, for messages.
    FlowSelector selector(const YAML::Node& node) const { return selector(node, node); }
    // Builds a selector from a text, which is short for {text: ...}, or from a map. written
    // differs from node when selectorInStep has put node together itself: such a map has no place
    // in the file, so the complaint about an empty selector is made at the step's own value.
    FlowSelector selector(const YAML::Node& node, const YAML::Node& written) const {
        if (node.IsScalar()) {
            if (node.Scalar().empty()) fail(node, "a selector needs a text");
            return FlowSelector(node.Scalar());
        }
        if (!node.IsMap()) fail(node, "a selector is a text or a map of text, id, image, index, enabled, size, "
                                      "fontSize, dot, on, below, above, leftOf, rightOf");
        FlowSelector selector;
        for (const auto& entry : node) {
            const std::string key = entry.first.Scalar();
            const YAML::Node& value = entry.second;
            if (key == "text") {
                selector.setText(scalar(value));
            } else if (key == "id") {
                selector.id = scalar(value);
            } else if (key == "image") {
                selector.image = scalar(value);
            } else if (key == "index") {
                selector.index = count(value, 0);
            } else if (key == "enabled") {
                selector.enabled = boolean(value);
            } else if (key == "size") {
                selector.size = drawnSize(value);
            } else if (key == "fontSize") {
                selector.fontSize = points(value, scalar(value), "a font size is in points, such as 12");
            } else if (key == "dot") {
                selector.dot = boolean(value);
            } else if (key == "on") {
                selector.on = boolean(value);
            } else if (const auto side = relationSide(key)) {
                // The value of a relative key is a full selector, read by this same method, so
                // they nest: {below: {text: Total, rightOf: Sum}}. this-> is needed because the
                // local variable selector hides the method.
                selector.relations.push_back({*side, std::make_shared<FlowSelector>(this->selector(value))});
            }
        }
        if (selector.isEmpty()) fail(written, "a selector needs text, id, image, enabled, dot, on or a relative part");
        return selector;
    }

    // A positive number of points, part of what node says; else what is
    // expected, and what node said.
    double points(const YAML::Node& node, const std::string& part, const std::string& expected) const {
        std::size_t used = 0;
        double value = -1;
        try {
            value = std::stod(part, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // Written as !(value > 0) so that NaN is refused too, since it compares false with
        // everything; stod accepts "nan" and "inf" as numbers, and isfinite stops the latter. Text
        // left over, as in "12pt", is refused because used is 2 and the size 4.
        if (part.empty() || used != part.size() || !(value > 0) || !std::isfinite(value)) {
            fail(node, expected + ", not \"" + scalar(node) + "\"");
        }
        return value;
    }

    // WIDTHxHEIGHT in points, such as "26.4x14.4".
    ui::Size drawnSize(const YAML::Node& node) const {
        const std::string text = scalar(node);
        const auto cross = text.find('x');
        const std::string expected = "a size is WIDTHxHEIGHT in points, such as \"26x14\"";
        // Without an x this call throws, as an empty part is refused. It must come before the
        // split: for "26" the first substr would give the whole text, and npos + 1 wraps to 0, so
        // the second would too, and the size would read as 26 by 26.
        if (cross == std::string::npos) points(node, "", expected);
        // For "26.4x14.4" the x is at 4, giving "26.4" and "14.4". A second x stays in the height,
        // so "26x14x2" fails on "14x2".
        return {points(node, text.substr(0, cross), expected), points(node, text.substr(cross + 1), expected)};
    }

    // The side a relative key names, or nullopt for another key.
    static std::optional<FlowSelector::Relation::Side> relationSide(const std::string& key) {
        using Side = FlowSelector::Relation::Side;
        if (key == "below") return Side::below;
        if (key == "above") return Side::above;
        if (key == "leftOf") return Side::leftOf;
        if (key == "rightOf") return Side::rightOf;
        return std::nullopt;
    }

    // A selector written either as the value itself or as the selector keys of the step's map.
    void selectorInStep(FlowStep& step, const YAML::Node& value, std::set<std::string> more = {}) const {
        // The undefined check comes first, since asking an invalid node for its type throws.
        if (!value || value.IsNull()) fail(value, std::string(flowCommandName(step.command)) + " needs a selector");
        if (value.IsScalar()) {
            step.selector = selector(value);
            return;
        }
        std::set<std::string> allowed = kSelectorKeys;
        allowed.insert(more.begin(), more.end());
        allowKeys(value, step, allowed);
        // Takes just the selector's keys out of the step's map, so that selector() does not meet
        // keys such as point or during. The values are the file's own nodes and keep their lines
        // for messages.
        YAML::Node selectorPart(YAML::NodeType::Map);
        for (const auto& entry : value) {
            if (kSelectorKeys.contains(entry.first.Scalar())) selectorPart[entry.first] = entry.second;
        }
        // With no selector key in the map step.selector stays unset and nothing is reported,
        // because {point: "50%,80%"} is a valid tap. Callers that cannot do without a selector
        // follow up with requireSelector or a check of their own.
        if (selectorPart.size() > 0) step.selector = selector(selectorPart, value);
    }

    // Reads the value in the way the step's command needs. Several commands share step.text, which
    // holds a link, a text to type, a file path or a picture's name depending on the command.
    void readValue(FlowStep& step, const YAML::Node& value) {
        switch (step.command) {
        case FlowCommand::launchApp: return readLaunch(step, value);
        case FlowCommand::openLink:
            step.text = textValue(step, value, "link");
            return;
        case FlowCommand::back:
        case FlowCommand::hideKeyboard:
        case FlowCommand::pasteText: return expectNothing(step, value);
        case FlowCommand::scroll: return readScroll(step, value);
        case FlowCommand::brokerAnswers:
            step.brokerAnswer = brokerAnswer(value);
            return;
        case FlowCommand::waitForAnimationToEnd:
            expectNothing(step, value, {"timeout"});
            // IsMap is asked before the lookup here and in the cases below, as looking up a key in
            // a scalar makes yaml-cpp throw an exception of its own, without the file's name.
            if (value.IsMap() && value["timeout"]) step.timeoutMs = integer(value["timeout"], 0);
            return;
        case FlowCommand::tapOn:
        case FlowCommand::doubleTapOn:
        case FlowCommand::longPressOn: return readTap(step, value);
        case FlowCommand::inputText:
        case FlowCommand::tapOnNotification:
            step.text = textValue(step, value, "text");
            return;
        case FlowCommand::assertLinkOpened:
            step.text = textValue(step, value, "link");
            return;
        case FlowCommand::eraseText: return readErase(step, value);
        case FlowCommand::swipe: return readSwipe(step, value);
        case FlowCommand::drag: return readDrag(step, value);
        case FlowCommand::scrollUntilVisible: return readScrollUntilVisible(step, value);
        case FlowCommand::assertVisible:
            selectorInStep(step, value, {"fullyShown"});
            if (value.IsMap() && value["fullyShown"]) step.fullyShown = boolean(value["fullyShown"]);
            return requireSelector(step, value);
        case FlowCommand::assertNotVisible:
            selectorInStep(step, value, {"during", "never"});
            if (value.IsMap() && value["during"]) step.duringMs = integer(value["during"], 1);
            if (value.IsMap() && value["never"]) {
                // during has been read by now, so the two are caught together whichever stands
                // first in the file.
                if (step.duringMs) fail(value["never"], "never and during do not go together");
                step.neverMs = integer(value["never"], 1);
            }
            return requireSelector(step, value);
        case FlowCommand::copyTextFrom:
            selectorInStep(step, value);
            return requireSelector(step, value);
        case FlowCommand::extendedWaitUntil: return readWait(step, value);
        case FlowCommand::takeScreenshot: return readScreenshot(step, value);
        case FlowCommand::runFlow: return readRunFlow(step, value);
        case FlowCommand::repeat: return readRepeat(step, value);
        }
    }

    void requireSelector(const FlowStep& step, const YAML::Node& value) const {
        if (!step.selector) fail(value, std::string(flowCommandName(step.command)) + " needs a selector");
    }

    // A text given as the value itself, or under key in the step's map.
    std::string textValue(const FlowStep& step, const YAML::Node& value, const std::string& key) const {
        if (value.IsMap()) {
            allowKeys(value, step, {key});
            if (!value[key]) fail(value, std::string(flowCommandName(step.command)) + " needs " + key);
            return scalar(value[key]);
        }
        if (!value || value.IsNull()) fail(value, std::string(flowCommandName(step.command)) + " needs a value");
        return scalar(value);
    }

    // launchApp works without a value, and an option left out keeps the default that step.launch
    // was made with. File names are resolved and checked while reading, so a missing picture fails
    // the read and not the launch.
    void readLaunch(FlowStep& step, const YAML::Node& value) const {
        expectNothing(step, value,
                      {"clearState", "freshGuides", "signIn", "permissions", "photoLibrary", "language", "webPages",
                       "marketSwing", "brokerAnswers"});
        if (!value.IsMap()) return;
        if (value["clearState"]) step.launch.clearState = boolean(value["clearState"]);
        if (value["webPages"]) step.launch.webPages = boolean(value["webPages"]);
        if (value["marketSwing"]) step.launch.marketSwing = boolean(value["marketSwing"]);
        if (value["freshGuides"]) step.launch.freshGuides = boolean(value["freshGuides"]);
        if (value["signIn"]) {
            const std::string account = scalar(value["signIn"]);
            // Some account must stand before the first colon: "anna:pw" passes, ":pw" and "anna"
            // do not. An empty text has no colon, so front() is not reached for it.
            if (account.find(':') == std::string::npos || account.front() == ':') {
                fail(value["signIn"], "signIn is \"account:password\"");
            }
            step.launch.signIn = account;
        }
        if (value["photoLibrary"]) {
            // Relative to the folder of the file the step stands in, not to the working directory;
            // an absolute path stays as it is.
            const std::filesystem::path picture = (path_.parent_path() / scalar(value["photoLibrary"])).lexically_normal();
            if (!std::filesystem::is_regular_file(picture)) fail(value["photoLibrary"], "cannot read the picture " + picture.string());
            step.launch.photoLibrary = picture;
        }
        if (value["language"]) {
            // Two or three letters, then any number of parts after hyphens: "de" and "zh-Hans"
            // match, "german" and "zh_Hans" do not. Checks the form, not whether such a language
            // exists.
            static const std::regex languageCode("[A-Za-z]{2,3}(-[A-Za-z0-9]+)*");
            const std::string code = scalar(value["language"]);
            if (!std::regex_match(code, languageCode)) {
                fail(value["language"], "a language is a code such as de or zh-Hans, not \"" + code + "\"");
            }
            step.launch.language = code;
        }
        if (const auto answers = value["brokerAnswers"]) {
            // One answer may be written without a list around it; either way the answers end up in
            // the list in the order written.
            if (answers.IsSequence()) {
                for (const auto& answer : answers) step.launch.brokerAnswers.push_back(brokerAnswer(answer));
            } else {
                step.launch.brokerAnswers.push_back(brokerAnswer(answers));
            }
        }
        if (const auto permissions = value["permissions"]) {
            if (!permissions.IsMap()) fail(permissions, "permissions is a map such as {notifications: allow}");
            for (const auto& entry : permissions) {
                const std::string answer = scalar(entry.second);
                // Handled apart and left by continue, because the microphone has two answers where
                // notifications also has unset.
                if (entry.first.Scalar() == "microphone") {
                    if (answer != "allow" && answer != "deny") {
                        fail(entry.second, "microphone is allow or deny, not \"" + answer + "\"");
                    }
                    step.launch.microphoneAllowed = answer == "allow";
                    continue;
                }
                if (entry.first.Scalar() != "notifications") {
                    fail(entry.first,
                         "unknown permission \"" + entry.first.Scalar() + "\" (known: notifications, microphone)");
                }
                if (answer == "allow") {
                    step.launch.notifications = FlowLaunch::Notifications::allow;
                } else if (answer == "deny") {
                    step.launch.notifications = FlowLaunch::Notifications::deny;
                } else if (answer == "unset") {
                    step.launch.notifications = FlowLaunch::Notifications::unset;
                } else {
                    fail(entry.second, "notifications is allow, deny or unset, not \"" + answer + "\"");
                }
            }
        }
    }

    // A tap has exactly one aim. With both a selector and a point it would be unclear which
    // counts, and with neither there is nothing to tap.
    void readTap(FlowStep& step, const YAML::Node& value) const {
        selectorInStep(step, value, {"point"});
        if (value.IsMap() && value["point"]) {
            if (step.selector) fail(value, "a tap takes a selector or a point, not both");
            step.point = point(value["point"]);
        }
        if (!step.selector && !step.point) fail(value, "a tap needs a selector or a point");
    }

    // Without a number step.count stays unset, which is not the same as a count of 0. "eraseText:
    // 5" and {characters: 5} give the same step.
    void readErase(FlowStep& step, const YAML::Node& value) const {
        if (!value || value.IsNull()) return;
        if (value.IsScalar()) {
            step.count = count(value, 0);
            return;
        }
        allowKeys(value, step, {"characters"});
        if (value["characters"]) step.count = count(value["characters"], 0);
    }

    void readSwipe(FlowStep& step, const YAML::Node& value) const {
        if (value.IsScalar()) {
            step.direction = direction(value);
            return;
        }
        if (!value.IsMap()) fail(value, "swipe needs a direction, or a start and an end");
        allowKeys(value, step, {"direction", "start", "end", "from"});
        if (value["direction"]) step.direction = direction(value["direction"]);
        if (value["start"]) step.point = point(value["start"]);
        if (value["end"]) step.end = point(value["end"]);
        if (value["from"]) step.selector = selector(value["from"]);
        const bool byPoints = step.point && step.end;
        // The first half refuses a direction together with both points, and neither of them. The
        // second is needed for a direction with half a pair: {direction: UP, start: "50%,80%"} has
        // byPoints false and a direction, which passes the first test, but a start without an end.
        if (byPoints == bool(step.direction) || (bool(step.point) != bool(step.end))) {
            fail(value, "swipe takes a direction, or a start and an end");
        }
        if (step.selector && !step.direction) fail(value, "a swipe from an element needs a direction");
    }

    void readDrag(FlowStep& step, const YAML::Node& value) const {
        if (!value.IsMap()) fail(value, "drag needs from (or start) and to (or end)");
        allowKeys(value, step, {"from", "to", "start", "end", "hold"});
        // Equal means both or neither was given, and each end needs exactly one. The two ends are
        // free of each other, so {from: Card, end: "50%,80%"} is fine.
        if (bool(value["from"]) == bool(value["start"]) || bool(value["to"]) == bool(value["end"])) {
            fail(value, "drag takes one of from and start, and one of to and end");
        }
        if (value["from"]) step.selector = selector(value["from"]);
        if (value["start"]) step.point = point(value["start"]);
        if (value["to"]) step.target = selector(value["to"]);
        if (value["end"]) step.end = point(value["end"]);
        if (value["hold"]) step.hold = boolean(value["hold"]);
    }

    void readScroll(FlowStep& step, const YAML::Node& value) const {
        expectNothing(step, value, {"from", "direction"});
        if (!value.IsMap()) return;
        if (value["from"]) step.selector = selector(value["from"]);
        if (value["direction"]) step.direction = direction(value["direction"]);
    }

    // {method: PUT, path: /x, code: 500, message: Busy}, {..., status: 503}
    // or {..., restore: true}; any but restore with delayMs, or delayMs alone.
    FlowBrokerAnswer brokerAnswer(const YAML::Node& value) const {
        const std::string expected =
            "brokerAnswers is {method, path} with code (and message), status, delayMs or restore: true";
        if (!value.IsMap()) fail(value, expected);
        static const std::set<std::string> keys = {"method", "path", "code", "message", "status", "delayMs", "restore"};
        for (const auto& entry : value) {
            if (!keys.contains(entry.first.Scalar())) {
                fail(entry.first, "unknown key \"" + entry.first.Scalar() +
                                      "\" for brokerAnswers (it takes method, path, code, message, status, delayMs, "
                                      "restore)");
            }
        }
        if (!value["method"] || !value["path"]) fail(value, expected);
        FlowBrokerAnswer answer;
        answer.method = scalar(value["method"]);
        static const std::regex methodName("[A-Z]+");
        if (!std::regex_match(answer.method, methodName)) {
            fail(value["method"], "a method is GET, POST, PUT or DELETE, not \"" + answer.method + "\"");
        }
        answer.path = scalar(value["path"]);
        // The empty check must come before front(). A query, a fragment or a space is refused, so
        // "/orders?open=1" fails and "/orders" passes.
        if (answer.path.empty() || answer.path.front() != '/' || answer.path.find_first_of("?# ") != std::string::npos) {
            fail(value["path"], "a path starts with / and has no query, not \"" + answer.path + "\"");
        }
        if (value["restore"]) answer.restore = boolean(value["restore"]);
        // The least possible value as lower limit means that negative codes are accepted. code is
        // read before message, whose check looks at it.
        if (value["code"]) answer.code = integer(value["code"], std::numeric_limits<int64_t>::min());
        if (value["message"]) {
            if (!answer.code) fail(value["message"], "message goes with code");
            answer.message = scalar(value["message"]);
        }
        if (value["status"]) {
            constexpr int64_t kHighestStatus = 599;
            const int64_t status = integer(value["status"], 100);
            // Checked as a 64-bit number before the cast to int. integer() has already refused
            // what is below 100.
            if (status > kHighestStatus) fail(value["status"], "a status is from 100 to 599");
            answer.status = static_cast<int>(status);
        }
        if (value["delayMs"]) {
            const int64_t delayMs = integer(value["delayMs"], 1);
            if (delayMs > FlowBrokerAnswer::kLongestDelayMs) {
                fail(value["delayMs"], "a delay is at most " + std::to_string(FlowBrokerAnswer::kLongestDelayMs) + " ms");
            }
            // Relies on restore having been read above. With code or status a delay is allowed.
            if (answer.restore) fail(value["delayMs"], "restore brings the answer back as it was, with no delay");
            answer.delayMs = delayMs;
        }
        // At most one of restore, code and status, and a delay may stand alone. {code: 500,
        // status: 503} counts 2 and fails; {delayMs: 200} counts 0 but has a delay and passes;
        // {restore: false} counts 0 without one and fails.
        const int answers = int(answer.restore) + int(bool(answer.code)) + int(bool(answer.status));
        if (answers > 1 || (answers == 0 && !answer.delayMs)) fail(value, expected);
        return answer;
    }

    // A plain text is the element itself. In a map the selector stands under element and not among
    // the step's keys, so selectorInStep is not used and {text: Total} is refused.
    void readScrollUntilVisible(FlowStep& step, const YAML::Node& value) const {
        if (value.IsScalar()) {
            step.selector = selector(value);
            return;
        }
        if (!value.IsMap() || !value["element"]) fail(value, "scrollUntilVisible needs an element");
        allowKeys(value, step, {"element", "direction", "timeout"});
        step.selector = selector(value["element"]);
        if (value["direction"]) step.direction = direction(value["direction"]);
        if (value["timeout"]) step.timeoutMs = integer(value["timeout"], 0);
    }

    void readWait(FlowStep& step, const YAML::Node& value) const {
        if (!value.IsMap()) fail(value, "extendedWaitUntil needs visible or notVisible, and a timeout");
        allowKeys(value, step, {"visible", "notVisible", "timeout"});
        // Exactly one of the two, as step.visible and step.selector can hold a single condition:
        // visible says which way it is meant, selector what it is about.
        if (bool(value["visible"]) == bool(value["notVisible"])) {
            fail(value, "extendedWaitUntil takes one of visible and notVisible");
        }
        step.visible = bool(value["visible"]);
        step.selector = selector(step.visible ? value["visible"] : value["notVisible"]);
        if (value["timeout"]) step.timeoutMs = integer(value["timeout"], 0);
    }

    void readScreenshot(FlowStep& step, const YAML::Node& value) const {
        step.text = textValue(step, value, "path");
        // The picture goes into the journey's output folder, under this name only.
        const std::filesystem::path name(step.text);
        // "shots/home" has a parent path and is refused. "." and ".." have none and are their own
        // file name, so they need naming here.
        if (step.text.empty() || name.has_parent_path() || name.filename() != name || step.text == "." ||
            step.text == "..") {
            fail(value, "a screenshot's name is a plain file name, not \"" + step.text + "\"");
        }
        // "home.png" and "home" give the same name; another extension, as in "home.jpg", is kept
        // as part of it.
        if (name.extension() == ".png") step.text = name.stem().string();
    }

    // Reads the named file now and puts its steps under this one. The path is relative to the
    // folder of the file that holds the step, so a nested flow finds its own neighbours. Messages
    // from the nested reader carry the nested file's path and line.
    void readRunFlow(FlowStep& step, const YAML::Node& value) const {
        const std::string file = textValue(step, value, "file");
        const std::filesystem::path path = (path_.parent_path() / file).lexically_normal();
        // running_ counts the journey too, so a chain may be eight files long and a runFlow in the
        // eighth is refused.
        if (running_.size() >= kDeepestFlow) fail(value, "runFlow nests deeper than " + std::to_string(kDeepestFlow));
        // Canonical, so that a file reached by another spelling or through a symbolic link is
        // still recognised in the chain; without this a loop would go on until the depth limit.
        const auto canonical = std::filesystem::weakly_canonical(path);
        if (std::find(running_.begin(), running_.end(), canonical) != running_.end()) {
            fail(value, "runFlow " + file + " runs a flow that is already running");
        }
        std::ifstream in(path);
        if (!in) fail(value, "cannot read the flow " + path.string());
        std::stringstream text;
        text << in.rdbuf();
        // A copy, so the new entry counts for the nested file alone. A journey may run the same
        // flow twice in a row; it is refused just while that flow is still being read further up.
        std::vector<std::filesystem::path> running = running_;
        running.push_back(canonical);
        step.text = path.string();
        step.steps = FlowFileReader(path, running).readSteps(text.str());
    }

    // Needs times, while or both; with both, step.count and step.selector are set together. Not
    // const, unlike the other readers, as reading the nested steps moves stepLine_.
    void readRepeat(FlowStep& step, const YAML::Node& value) {
        if (!value.IsMap() || !value["commands"]) fail(value, "repeat needs commands, and times or while");
        allowKeys(value, step, {"times", "while", "commands"});
        if (value["times"]) step.count = count(value["times"], 0);
        if (const auto condition = value["while"]) {
            // The size check refuses {visible: A, notVisible: B}, which would otherwise pass with
            // notVisible ignored.
            if (!condition.IsMap() || condition.size() != 1 || !(condition["visible"] || condition["notVisible"])) {
                fail(condition, "while is {visible: SELECTOR} or {notVisible: SELECTOR}");
            }
            step.visible = bool(condition["visible"]);
            step.selector = selector(step.visible ? condition["visible"] : condition["notVisible"]);
        }
        if (!step.count && !step.selector) fail(value, "repeat needs times or while");
        const YAML::Node commands = value["commands"];
        if (!commands.IsSequence() || commands.size() == 0) fail(commands, "commands is a list of steps");
        // Last on purpose: stepsOf leaves stepLine_ at a nested step, while the checks above may
        // still need the line of the repeat itself.
        step.steps = stepsOf(commands, false);
    }

    // This file's path as given: it opens each message, and its folder is where relative file
    // names start.
    std::filesystem::path path_;
    // The files being read, outermost first and this one last. It tells the journey from nested
    // flows, limits the depth and finds loops.
    std::vector<std::filesystem::path> running_;
    // Zero-based line of the step being read, the fallback for nodes that have no place in the
    // file.
    int stepLine_ = 0;
};

}  // namespace

// Failing to open the file is reported here, as parse would see just an empty text and complain
// about a missing list of steps.
FlowFile FlowFile::read(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::invalid_argument("cannot read the journey " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

// Works on text from anywhere; path need not exist, which weakly_canonical allows, but messages
// and relative file names build on it. The chain starts with the journey itself, so a nested
// runFlow that leads back to it is refused. On a mistake it throws, and no half-read FlowFile
// comes out.
FlowFile FlowFile::parse(const std::string& yaml, const std::filesystem::path& path) {
    FlowFile file;
    file.path_ = path;
    file.steps_ = FlowFileReader(path, {std::filesystem::weakly_canonical(path)}).readSteps(yaml);
    return file;
}

}  // namespace host
