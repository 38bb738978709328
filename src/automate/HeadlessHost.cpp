#include "automate/HeadlessHost.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cctype>
#include <climits>
#include <ctime>
#include <sstream>

#include "app/NovastarDlg.h"
#include "surface/PainterSurface.h"
#include "resources/resource.h"

namespace automate {

namespace {

// Text extents in the label font, so that recorded label positions are those of the picture.
RecordingSurface::Measure LabelFontMeasure() {
    EnsureGuiApplication();
    const QFontMetrics metrics(qtsurface::LabelFont());
    return [metrics](const std::string& text) { return qtsurface::TextExtent(metrics, text); };
}

// Draws every operation on two surfaces: the record and the picture.
class TeeSurface : public win::Surface {
public:
    TeeSurface(win::Surface& first, win::Surface& second) : m_first(first), m_second(second) {}

    void SelectPen(int width, win::ColorRef color) override {
        m_first.SelectPen(width, color);
        m_second.SelectPen(width, color);
    }
    void SelectFill(bool white) override {
        m_first.SelectFill(white);
        m_second.SelectFill(white);
    }
    void Ellipse(int left, int top, int right, int bottom) override {
        m_first.Ellipse(left, top, right, bottom);
        m_second.Ellipse(left, top, right, bottom);
    }
    void MoveTo(int x, int y) override {
        m_first.MoveTo(x, y);
        m_second.MoveTo(x, y);
    }
    void LineTo(int x, int y) override {
        m_first.LineTo(x, y);
        m_second.LineTo(x, y);
    }
    void SelectLabelFont() override {
        m_first.SelectLabelFont();
        m_second.SelectLabelFont();
    }
    win::Size GetTextExtent(const std::string& text) override { return m_first.GetTextExtent(text); }
    void TextOut(int x, int y, const std::string& text) override {
        m_first.TextOut(x, y, text);
        m_second.TextOut(x, y, text);
    }
    void BeginFigure(int position) override {
        m_first.BeginFigure(position);
        m_second.BeginFigure(position);
    }

private:
    win::Surface& m_first;
    win::Surface& m_second;
};

std::string ErrorJson(const std::string& message) {
    QJsonObject o{{"error", QString::fromStdString(message)}};
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// A whole decimal number in 32 bits, or nothing.
std::optional<int> ParseNumber(const std::string& word) {
    if (word.empty()) return std::nullopt;
    std::size_t i = (word[0] == '-' || word[0] == '+') ? 1 : 0;
    if (i == word.size()) return std::nullopt;
    long long value = 0;
    for (; i < word.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(word[i]))) return std::nullopt;
        value = value * 10 + (word[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (word[0] == '-') value = -value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

QJsonArray PointsJson(const std::vector<win::Point>& points) {
    QJsonArray list;
    for (const win::Point& p : points) list.append(QJsonArray{p.x, p.y});
    return list;
}

}  // namespace

void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vorlix-automate";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

HeadlessHost::HeadlessHost(std::optional<unsigned> seed)
    : m_seed(seed), m_recorder(LabelFontMeasure()) {
    Resize(m_width, m_height);
}

HeadlessHost::~HeadlessHost() = default;

unsigned HeadlessHost::RandomSeed() {
    return m_seed ? *m_seed : static_cast<unsigned>(std::time(nullptr));
}

void HeadlessHost::Resize(int width, int height) {
    m_width = width;
    m_height = height;
    m_picture = QImage(width, height, QImage::Format_RGB32);
    m_picture.fill(kBackground);
}

void HeadlessHost::Repaint(win::Window& window, const win::Rect& area) {
    m_recorder.Clear();
    const QRect rect(area.left, area.top, area.Width(), area.Height());
    QPainter painter(&m_picture);
    if (!painter.isActive()) {  // no picture for a client area too large to hold
        window.Paint(m_recorder);
        return;
    }
    painter.setClipRect(rect);
    painter.fillRect(rect, QColor::fromRgb(kBackground));
    qtsurface::PainterSurface picture(painter);
    TeeSurface both(m_recorder, picture);
    window.Paint(both);
}

win::Rect HeadlessHost::ClientRect(const win::Window&) const { return {0, 0, m_width, m_height}; }

win::Rect HeadlessHost::OuterRectInClient(const win::Window&) const {
    return {-kFrameSide, -kFrameTop, m_width + kFrameSide, m_height + kFrameSide};
}

int HeadlessHost::RunModal(win::Window&, const win::DialogTemplate& dialog) {
    if (dialog.id == res::IDD_ABOUTBOX) ++m_aboutCount;
    return win::IDOK;
}

std::optional<std::string> HeadlessHost::AskFileName(win::Window&, const win::FileDialogSpec&) {
    if (m_fileAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(m_fileAnswers.front());
    m_fileAnswers.pop_front();
    return answer;
}

void HeadlessHost::ReportFileError(win::Window&, const std::string& message) {
    m_fileErrors.push_back(message);
}

void HeadlessHost::RunMainLoop(win::Window& window) {
    // The window appears on its screen and is painted whole.
    window.RedrawWindow();
    if (!m_in) return;
    auto& dlg = static_cast<CNovastarDlg&>(window);
    std::string line;
    while (std::getline(*m_in, line)) {
        std::string output = Execute(dlg, line);
        if (!output.empty() && m_out) *m_out << output << '\n' << std::flush;
    }
}

std::string HeadlessHost::Execute(CNovastarDlg& dlg, const std::string& rawLine) {
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') return {};
    line = line.substr(start);

    std::istringstream words(line);
    std::string command;
    words >> command;
    auto rest = [&line, &command]() {
        std::size_t at = command.size();
        if (at < line.size() && line[at] == ' ') ++at;
        return line.substr(std::min(at, line.size()));
    };
    auto numbers = [&words](int count) {
        std::vector<int> values;
        std::string word;
        while (words >> word) {
            std::optional<int> n = ParseNumber(word);
            if (!n) return std::vector<int>();
            values.push_back(*n);
        }
        if (static_cast<int>(values.size()) != count) return std::vector<int>();
        return values;
    };
    auto refused = [&command](bool done) {
        return done ? std::string() : ErrorJson("cannot " + command + " that control");
    };

    if (command == "type") {
        std::string word;
        words >> word;
        std::optional<int> id = ParseNumber(word);
        if (!id) return ErrorJson("type needs a control id");
        std::string text = rest().substr(std::min(rest().size(), word.size()));
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        return refused(dlg.UserType(*id, text));
    }
    if (command == "click" || command == "up" || command == "down") {
        std::vector<int> v = numbers(1);
        if (v.empty()) return ErrorJson(command + " needs a control id");
        if (command == "click") return refused(dlg.UserClick(v[0]));
        return refused(dlg.UserArrow(v[0], command == "up"));
    }
    if (command == "release" || command == "dblclick") {
        std::vector<int> v = numbers(2);
        if (v.empty()) return ErrorJson(command + " needs X Y");
        if (command == "release")
            dlg.UserRelease({v[0], v[1]});
        else
            dlg.UserDoubleClick({v[0], v[1]});
        return {};
    }
    if (command == "key") {
        std::string key;
        words >> key;
        if (key == "enter") {
            dlg.UserKey(win::Key::Enter);
            return {};
        }
        if (key == "escape") {
            dlg.UserKey(win::Key::Escape);
            return {};
        }
        return ErrorJson("unknown key '" + key + "'");
    }
    if (command == "tick") {
        std::string idWord, countWord;
        words >> idWord >> countWord;
        std::optional<int> id = ParseNumber(idWord);
        std::optional<int> count = countWord.empty() ? std::optional<int>(1) : ParseNumber(countWord);
        if (!id || !count || *count < 0) return ErrorJson("tick needs a timer id and a count");
        for (int i = 0; i < *count; ++i) dlg.TimerFired(*id);
        return {};
    }
    if (command == "resize") {
        std::vector<int> v = numbers(2);
        if (v.empty() || v[0] < 0 || v[1] < 0) return ErrorJson("resize needs W H");
        Resize(v[0], v[1]);
        dlg.Resized();
        return {};
    }
    if (command == "about") {
        dlg.SystemCommand(res::IDM_ABOUTBOX);
        return {};
    }
    if (command == "file") {
        std::string path = rest();
        if (path.empty()) return ErrorJson("file needs a path or cancel");
        QueueFileAnswer(path == "cancel" ? std::nullopt : std::optional<std::string>(path));
        return {};
    }
    if (command == "paint") {
        dlg.RedrawWindow();
        return {};
    }
    if (command == "state") return StateJson(dlg, *this);
    if (command == "ops") return OpsJson(m_recorder);
    if (command == "png") {
        const std::string path = rest();
        if (path.empty()) return ErrorJson("png needs a path");
        if (!m_picture.save(QString::fromStdString(path), "PNG"))
            return ErrorJson("cannot write '" + path + "'");
        return {};
    }
    return ErrorJson("unknown command '" + command + "'");
}

// Only a session whose history failed shows this, so every other state stays as it was.
static void AddHistoryProblems(QJsonObject& state, const HeadlessHost& host) {
    if (host.HistoryProblems().empty()) return;
    QJsonArray problems;
    for (const std::string& p : host.HistoryProblems()) problems.append(QString::fromStdString(p));
    state["historyErrors"] = problems;
}

std::string StateJson(const CNovastarDlg& dlg, const HeadlessHost& host) {
    QJsonObject controls;
    for (const win::Control& c : dlg.Controls()) {
        QJsonObject o{{"text", QString::fromStdString(c.text)}, {"visible", c.visible}};
        if (c.kind == win::ControlKind::CheckBox || c.kind == win::ControlKind::RadioButton)
            o["checked"] = c.checked;
        controls[QString::number(c.id)] = o;
    }
    QJsonObject timers;
    for (const auto& t : dlg.Timers()) timers[QString::number(t.first)] = static_cast<qint64>(t.second);
    QJsonArray figures;
    for (const auto& figure : dlg.m_figures) {
        QJsonObject o;
        for (std::size_t i = 0; i < kFigureWords; ++i)
            o[kFigureWordNames[i]] = FigureWord(*figure, i);
        figures.append(o);
    }
    QJsonArray fileErrors;
    for (const std::string& e : host.FileErrors()) fileErrors.append(QString::fromStdString(e));

    QJsonObject state{
        {"controls", controls},
        {"timers", timers},
        {"figures", figures},
        {"figureCount", static_cast<qint64>(dlg.m_figureCount)},
        {"accuracyStep", dlg.m_accuracyStep},
        {"trainingStep", dlg.m_trainingStep},
        {"trainingBusy", dlg.m_trainingBusy},
        {"syncingPanel", dlg.m_syncingPanel},
        {"controlsHidden", dlg.m_controlsHidden},
        {"releasePoints", PointsJson(dlg.m_releasePoints)},
        {"releaseErrors", PointsJson(dlg.m_releaseErrors)},
        {"paintCount", static_cast<qint64>(dlg.PaintCount())},
        {"aboutCount", host.AboutCount()},
        {"fileErrors", fileErrors},
        {"ended", dlg.HasEnded()},
    };
    AddHistoryProblems(state, host);
    return QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString();
}

std::string OpsJson(const RecordingSurface& recorder) {
    QJsonArray ops;
    for (const DrawOp& op : recorder.Ops()) {
        switch (op.kind) {
            case DrawOp::Kind::Figure:
                ops.append(QJsonObject{{"op", "figure"}, {"i", op.a}});
                break;
            case DrawOp::Kind::Pen:
                ops.append(QJsonObject{
                    {"op", "pen"},
                    {"width", op.a},
                    {"color", QString("%1").arg(static_cast<quint32>(op.b), 8, 16, QChar('0')).toUpper()}});
                break;
            case DrawOp::Kind::Fill:
                ops.append(QJsonObject{{"op", "fill"}, {"white", op.a != 0}});
                break;
            case DrawOp::Kind::Ellipse:
                ops.append(QJsonObject{{"op", "ellipse"}, {"l", op.a}, {"t", op.b}, {"r", op.c}, {"b", op.d}});
                break;
            case DrawOp::Kind::Move:
                ops.append(QJsonObject{{"op", "move"}, {"x", op.a}, {"y", op.b}});
                break;
            case DrawOp::Kind::Line:
                ops.append(QJsonObject{{"op", "line"}, {"x", op.a}, {"y", op.b}});
                break;
            case DrawOp::Kind::Text:
                ops.append(QJsonObject{{"op", "text"}, {"x", op.a}, {"y", op.b}, {"s", QString::fromStdString(op.text)}});
                break;
        }
    }
    return QJsonDocument(QJsonObject{{"ops", ops}}).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace automate
