/*
 * Prints what a script can look at as compact JSON, changing neither the window nor the host.
 * StateJson joins the dialog's controls, timers, figures and game state with what the host has
 * gathered, such as file errors and questions. OpsJson lists the recorder's operations in the
 * order they were drawn.
 */
#include "automate/StatePrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/NovastarDlg.h"
#include "automate/HeadlessHost.h"

namespace automate {

namespace {

QJsonArray PointsJson(const std::vector<win::Point>& points) {
    QJsonArray list;
    // Each point becomes a pair, so (3, 4) is written [3,4].
    for (const win::Point& p : points) list.append(QJsonArray{p.x, p.y});
    return list;
}

// Only a session whose history failed shows this, so every other state stays as it was.
// Adds the lines under the key, unless there are none.
void AddListIfAny(QJsonObject& state, const char* key, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    QJsonArray list;
    for (const std::string& line : lines) list.append(QString::fromStdString(line));
    state[key] = list;
}

}  // namespace

std::string StateJson(const CNovastarDlg& dlg, const HeadlessHost& host) {
    QJsonObject controls;
    for (const win::Control& c : dlg.Controls()) {
        QJsonObject o{{"text", QString::fromStdString(c.text)}, {"visible", c.visible}};
        // Only these two kinds get a "checked" key; for other controls it is absent rather than
        // false.
        if (c.kind == win::ControlKind::CheckBox || c.kind == win::ControlKind::RadioButton)
            o["checked"] = c.checked;
        // JSON keys are text, so the number is converted. Were two controls to share an id, the
        // later one would replace the earlier.
        controls[QString::number(c.id)] = o;
    }
    QJsonObject timers;
    for (const auto& t : dlg.Timers())
        timers[QString::number(t.first)] = static_cast<qint64>(t.second);
    QJsonArray figures;
    for (const Figure& figure : dlg.Figures()) {
        QJsonObject o;
        // The names and FigureWord go by the same index, so a word added to a figure needs its
        // name at the same place in kFigureWordNames.
        for (std::size_t i = 0; i < kFigureWords; ++i)
            o[kFigureWordNames[i]] = FigureWord(figure, i);
        figures.append(o);
    }
    QJsonArray fileErrors;
    for (const std::string& e : host.FileErrors()) fileErrors.append(QString::fromStdString(e));

    // These keys are present in every state, with empty lists where there is nothing to tell. Note
    // that controlsHidden is written as 1 or 0, while flags such as ended are true or false.
    QJsonObject state{
        {"controls", controls},
        {"timers", timers},
        {"figures", figures},
        {"figureCount", static_cast<qint64>(dlg.Figures().Count())},
        {"accuracyStep", dlg.Game().accuracyStep},
        {"trainingStep", dlg.Game().trainingStep},
        {"trainingBusy", dlg.Game().trainingBusy},
        {"syncingPanel", dlg.SyncingPanel()},
        {"controlsHidden", dlg.ControlsHidden() ? 1 : 0},
        {"releasePoints", PointsJson(dlg.Game().releasePoints)},
        {"releaseErrors", PointsJson(dlg.Game().releaseErrors)},
        {"paintCount", static_cast<qint64>(dlg.PaintCount())},
        {"aboutCount", host.AboutCount()},
        {"fileErrors", fileErrors},
        {"ended", dlg.HasEnded()},
    };
    AddListIfAny(state, "historyErrors", host.HistoryProblems());
    AddListIfAny(state, "questions", host.Questions());
    return QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString();
}

std::string OpsJson(const drawing::RecordingSurface& recorder) {
    QJsonArray ops;
    for (const drawing::DrawOp& op : recorder.Ops()) {
        // The fields a to d mean something different for each kind, so each case gives them their
        // names. There is no default: a new kind would be left out of the list until it has a case
        // here.
        switch (op.kind) {
            case drawing::DrawOp::Kind::Figure:
                ops.append(QJsonObject{{"op", "figure"}, {"i", op.a}});
                break;
            case drawing::DrawOp::Kind::Pen:
                // The color is written as eight upper-case hex digits, padded with zeros: 255
                // gives "000000FF". The cast to unsigned matters for values with the top bit set,
                // as -1 then gives "FFFFFFFF" and no minus sign.
                ops.append(QJsonObject{
                    {"op", "pen"},
                    {"width", op.a},
                    {"color",
                     QString("%1").arg(static_cast<quint32>(op.b), 8, 16, QChar('0')).toUpper()}});
                break;
            case drawing::DrawOp::Kind::Fill:
                // The flag is held as an int in the operation and turned back into true or false
                // here.
                ops.append(QJsonObject{{"op", "fill"}, {"white", op.a != 0}});
                break;
            case drawing::DrawOp::Kind::Ellipse:
                ops.append(QJsonObject{
                    {"op", "ellipse"}, {"l", op.a}, {"t", op.b}, {"r", op.c}, {"b", op.d}});
                break;
            case drawing::DrawOp::Kind::Move:
                ops.append(QJsonObject{{"op", "move"}, {"x", op.a}, {"y", op.b}});
                break;
            case drawing::DrawOp::Kind::Line:
                // Only the end point is written; a reader takes the start from the move or line
                // before it, so the order of the list matters.
                ops.append(QJsonObject{{"op", "line"}, {"x", op.a}, {"y", op.b}});
                break;
            case drawing::DrawOp::Kind::Text:
                ops.append(QJsonObject{{"op", "text"},
                                       {"x", op.a},
                                       {"y", op.b},
                                       {"s", QString::fromStdString(op.text)}});
                break;
        }
    }
    return QJsonDocument(QJsonObject{{"ops", ops}}).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace automate
