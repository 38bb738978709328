/*
 * Runs the window without a screen: a QImage holds the client area, a recorder keeps the drawing
 * operations, and queues answer the dialogs. RunMainLoop paints once, then reads the script line
 * by line and passes each line through Execute to RunCommand, which gets this host back by
 * reference. Repaint refills both the recorder and the image, and WriteSvg draws on the first,
 * WritePng on the second. Resize only blanks the image, so the window shows in it again after the
 * next Repaint.
 */
#include "automate/HeadlessHost.h"

#include <QGuiApplication>
#include <ctime>

#include "app/NovastarDlg.h"
#include "automate/Commands.h"
#include "resources/resource.h"
#include "surface/PainterSurface.h"
#include "surface/Pictures.h"
#include "surface/TeeSurface.h"

namespace automate {

namespace {

// Text extents in the label font, so that recorded label positions are those of the picture.
RecordingSurface::Measure LabelFontMeasure() {
    // Font metrics need the application object, and this runs while the constructor initializes
    // m_recorder, before anything else has made one.
    EnsureGuiApplication();
    const QFontMetrics metrics(qtsurface::LabelFont());
    return [metrics](const std::string& text) { return qtsurface::TextExtent(metrics, text); };
}

}  // namespace

void EnsureGuiApplication() {
    if (QGuiApplication::instance()) return;
    // A platform already chosen in the environment wins. The variable has to be set before the
    // application object is built, since Qt reads it there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does;
    // hence static rather than local.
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
    // Tests whether a seed was given, not its value, so a seed of 0 counts and repeats like any
    // other.
    return m_seed ? *m_seed : static_cast<unsigned>(std::time(nullptr));
}

std::optional<std::string> HeadlessHost::Resize(int width, int height) {
    // Checked before any member changes, so a refused resize leaves the old size and picture in
    // place.
    if (width > kMaxClientSide || height > kMaxClientSide)
        return "resize: " + std::to_string(width) + " x " + std::to_string(height) +
               " is larger than a window can be, at most " + std::to_string(kMaxClientSide) +
               " x " + std::to_string(kMaxClientSide);
    m_width = width;
    m_height = height;
    // With a zero side, or when memory runs out, the image is null and fill does nothing. Resize
    // still succeeds then; Repaint and WritePng deal with the null picture. At the limit, 16384 x
    // 16384 at 4 bytes a pixel is 1 GiB.
    m_picture = QImage(width, height, QImage::Format_RGB32);
    m_picture.fill(qtsurface::kWindowBackground);
    return std::nullopt;
}

std::optional<std::string> HeadlessHost::WritePng(const std::string& path) const {
    const std::string size = std::to_string(m_width) + " x " + std::to_string(m_height);
    if (m_picture.isNull())
        return "cannot write '" + path + "': " +
               (m_width == 0 || m_height == 0 ? "the picture is empty (" + size + ")"
                                              : "no memory for a picture of " + size);
    return qtsurface::WritePicture(path, qtsurface::PngBytes(m_picture));
}

void HeadlessHost::Repaint(win::Window& window, const win::Rect& area) {
    // Each pass starts afresh, so the recorder and the work counts tell of the latest repaint
    // alone, while the image keeps what lies outside the area.
    m_recorder.Clear();
    m_paintWork = {};
    const QRect rect(area.left, area.top, area.Width(), area.Height());
    QPainter painter(&m_picture);
    if (!painter.isActive()) {  // no picture for a client area too large to hold
        window.Paint(m_recorder);
        return;
    }
    // The clip holds for the image only; the recorder still gets operations that fall outside the
    // area.
    painter.setClipRect(rect);
    painter.fillRect(rect, QColor::fromRgb(qtsurface::kWindowBackground));
    qtsurface::PainterSurface picture(painter);
    picture.CountWorkIn(m_paintWork);
    drawing::TeeSurface both(m_recorder, picture);
    window.Paint(both);
}

win::Rect HeadlessHost::ClientRect(const win::Window&) const { return {0, 0, m_width, m_height}; }

win::Rect HeadlessHost::OuterRectInClient(const win::Window&) const {
    // The frame lies outside the client area, so left and top are negative: 717 x 640 gives -8,
    // -31, 725, 648.
    return {-kFrameSide, -kFrameTop, m_width + kFrameSide, m_height + kFrameSide};
}

int HeadlessHost::RunModal(win::Window&, const win::DialogTemplate& dialog) {
    // No dialog is shown; each one ends at once as if OK had been pressed, and only the About box
    // is counted.
    if (dialog.id == res::IDD_ABOUTBOX) ++m_aboutCount;
    return win::IDOK;
}

std::optional<std::string> HeadlessHost::AskFileName(win::Window&, const win::FileDialogSpec&) {
    // Both an empty queue and a queued nullopt give no file name, but only the second uses up an
    // entry.
    if (m_fileAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(m_fileAnswers.front());
    m_fileAnswers.pop_front();
    return answer;
}

void HeadlessHost::ReportFileError(win::Window&, const win::Message& message) {
    m_fileErrors.push_back(message.Account());
}

bool HeadlessHost::AskToGoOn(win::Window&, const std::string& question) {
    // Recorded before the queue is looked at, so a question that gets the default no is listed
    // too.
    m_questions.push_back(question);
    if (m_questionAnswers.empty()) return false;
    const bool yes = m_questionAnswers.front();
    m_questionAnswers.pop_front();
    return yes;
}

namespace {

// The next line without its newline, false at the end of the input. Of a line longer than a
// command may be only its first kMaxLineBytes + 1 bytes are kept, so that it is refused whole
// without its length ever being held.
bool ReadCommandLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    for (int c = buffer->sbumpc(); c != '\n'; c = buffer->sbumpc()) {
        // Reading the buffer directly leaves the stream's state alone, so the end is marked by
        // hand. A last line without a newline still counts: "a\nb" gives a, then b, then false. An
        // empty line in between returns true.
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return !line.empty();
        }
        // Lets the line grow to 65537 bytes, one over the limit, so that it still shows as too
        // long. Further bytes are read and dropped, which puts the next call at the start of the
        // next line.
        if (line.size() <= kMaxLineBytes) line.push_back(static_cast<char>(c));
    }
    return true;
}

}  // namespace

void HeadlessHost::RunMainLoop(win::Window& window) {
    // The window appears on its screen and is painted whole.
    window.RedrawWindow();
    if (!m_in) return;
    // The cast is unchecked: the window passed in must be a CNovastarDlg.
    auto& dlg = static_cast<CNovastarDlg&>(window);
    std::string line;
    while (ReadCommandLine(*m_in, line)) {
        std::string output = Execute(dlg, line);
        // Flushed after each answer, so a program driving this through a pipe can read it before
        // sending its next command.
        if (!output.empty() && m_out) *m_out << output << '\n' << std::flush;
    }
}

std::string HeadlessHost::Execute(CNovastarDlg& dlg, const std::string& line) {
    return RunCommand(*this, dlg, line);
}

std::optional<std::string> HeadlessHost::WriteSvg(const CNovastarDlg& dlg,
                                                  const std::string& path) const {
    // Made from the recorded operations, not the image, so it works even when the picture is null.
    const QByteArray svg =
        qtsurface::SvgBytes(m_recorder.Ops(), dlg.DrawingArea(), qtsurface::kWindowBackground);
    return qtsurface::WritePicture(path, svg);
}

}  // namespace automate
