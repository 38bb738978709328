#pragma once
// The main window: the control panel, the figure set and the games. Each handler is named after
// the notification and control it answers; the message map in MessageMap.cpp routes them.
// Arithmetic lives in free functions (render/, animation/, games/, model/) that the handlers call.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/GameState.h"
#include "games/SeriesRecorder.h"
#include "model/Figure.h"
#include "model/FigureFile.h"
#include "model/FigureSet.h"
#include "model/SetHistory.h"
#include "render/Geometry.h"
#include "scene/Animation.h"
#include "win/Random.h"
#include "win/Window.h"

struct PanelEdit;

class CNovastarDlg : public win::Window {
public:
    explicit CNovastarDlg(win::Host& host);
    ~CNovastarDlg() override;

    // ---- What hosts and tests may read ----
    const FigureSet& Figures() const { return m_animation.Figures(); }
    const GameState& Game() const { return m_game; }
    bool ControlsHidden() const { return m_controlsHidden != 0; }
    std::int32_t SyncingPanel() const { return m_syncingPanel; }
    const win::Random& RandomGenerator() const { return m_animation.Random(); }
    // Right of the panel; the whole window in the compact layout.
    win::Rect DrawingArea() const override;
    // The figure origin, which follows the panel's right edge: (240, 10) at the default font.
    FigureOrigin Origin() const;

    // ---- What hosts and tests may set up; user input goes through win::Window's door ----
    // Where finished and stopped series go; none keeps no history.
    void SetSeriesSink(SeriesSink* sink);
    // Puts these records in place of the set, word for word; the panel is left as it is.
    void ReplaceFigures(const std::vector<Figure>& records);
    void ShowFigureInPanel(bool runHandlers);
    // Randomises the figure at position: in full, or only its speeds, place and labels (partial).
    void RandomizeFigure(std::int32_t position, bool partial);
    // For recording: makes this window, created on a host of its own, carry on exactly as the
    // original would: its controls, timers, figures, generator, games and layout. The original
    // is only read.
    void CopyAnimationFrom(const CNovastarDlg& original);
    // Colours change at most three times a second while this is on; off at start.
    void SetLimitFlashing(bool on) { m_animation.SetLimitFlashing(on); }
    // Stops the core timer, or starts it again at Core Speed; the games go on with still figures.
    void PauseAnimation(bool paused);

    // ---- The document: undo and redo (undo/UndoSteps.cpp), saving in place, the last set kept
    // (files/) ----
    std::string UndoName() const override { return m_history.UndoName(); }
    std::string RedoName() const override { return m_history.RedoName(); }
    void Undo() override;
    void Redo() override;
    // The set differs from what was last opened or saved.
    bool Modified() const { return m_history.Modified(); }
    // Saves to the file last opened or saved without asking; asks as Save does while there is
    // none.
    void SaveInPlace() override;
    // Opens the last set kept, as a change to undo; the set stays unsaved.
    void ReopenLastSet() override;
    bool OpenExample(const std::string& path) override;
    void PanelEdgeMoved(int dx) override;

private:
    // ---- The figure set and the panel transfers ----
    Figure* FindFigure(std::int32_t position);
    Figure* CurrentFigure();
    void InitFigureFromPanel(std::int32_t position);
    void RandomizeBounceSteps(Figure* figure);
    void OnEnChangeNumber();
    void OnEnChangeFigureCount();
    int OnDeltaposNumber(win::NMUPDOWN& change);
    int OnDeltaposFigureCount(win::NMUPDOWN& change);

    // ---- Figure files ----
    void OnBnClickedOpen();
    void OnBnClickedSave();
    void LoadFigures(const std::string& path);
    void SaveFigures(const std::string& path);

    // ---- The control panel ----
    void OnBnClickedCircle();
    void OnBnClickedTriangle();
    void OnBnClickedHexagram();
    void OnBnClickedTwelve();
    void OnBnClickedStar();
    void OnBnClickedTwo();
    void OnBnClickedThree();
    void OnBnClickedFour();
    void OnBnClickedCenter();
    void OnBnClickedWhiteBackground();
    void OnBnClickedNumbers();
    void OnBnClickedNotes();
    void OnBnClickedDiatonic();
    void OnBnClickedCrosshair();
    void OnBnClickedFigureGroup();
    void OnEnChangeCircleSize();
    void OnEnChangePenWidth();
    void OnEnChangeColorChangeSpeed();
    void OnEnChangeRotateSpeed();
    void OnEnChangeSpinSpeedX();
    void OnEnChangeSpinSpeedY();
    void OnEnChangeVisualizationSpeed();
    void OnEnChangeBounceSpeed();
    void OnEnChangeCoreSpeed();
    int OnDeltaposCircleSize(win::NMUPDOWN& change);
    int OnDeltaposPenWidth(win::NMUPDOWN& change);
    int OnDeltaposColorChangeSpeed(win::NMUPDOWN& change);
    int OnDeltaposRotateSpeed(win::NMUPDOWN& change);
    int OnDeltaposBounceSpeed(win::NMUPDOWN& change);
    int OnDeltaposSpinSpeedX(win::NMUPDOWN& change);
    int OnDeltaposSpinSpeedY(win::NMUPDOWN& change);
    int OnDeltaposVisualizationSpeed(win::NMUPDOWN& change);
    int OnDeltaposCoreSpeed(win::NMUPDOWN& change);
    void OnBnClickedDefault();
    void RedrawFigureArea();
    // The panel's right edge in pixels, in the window's base units.
    int PanelRight() const;
    // Repaints the whole window at once: invalidate, erase, update now.
    void RepaintWindow();

    // ---- Kind selection and the compact layout ----
    void OnBnClickedKind();
    void ApplyFigureKind();
    void OnBnClickedHideControls();

    // ---- Animation and the Randomizer ----
    void CoreTick();
    void OnBnClickedRandomizer();

    // ---- Games ----
    void OnBnClickedAccuracyGame();
    void OnBnClickedForceTraining();
    void OnBnClickedLawOfThree();
    void OnBnClickedLawOfOctaves();
    void UpdateAccuracyPrompt();
    void UpdateTrainingPrompt();
    void TrainingTick();
    // Ends both games as a kind change or the compact layout does; the release lists stay.
    void StopGames();
    void UpdateGameCaptions();

    // ---- Window messages ----
    int OnCreate() override;
    bool OnInitDialog() override;
    void OnSysCommand(unsigned commandId) override;
    void OnPaint(win::Surface& surface) override;
    void OnTimer(int id) override;
    void OnSize() override;
    void OnMove() override;
    void OnLButtonUp(unsigned flags, win::Point point) override;
    void OnLButtonDblClk(unsigned flags, win::Point point) override;
    void OnClose() override;
    void OnDestroy() override;
    void OnCommand(int id, win::Notification code) override;
    int OnDeltapos(int id, win::NMUPDOWN& change) override;
    void OnUserInput(int controlId, const std::function<void()>& deliver) override;

    // ---- The message map (MessageMap.cpp): which handler answers which notification ----
    struct CommandEntry {
        int id;
        win::Notification code;
        void (CNovastarDlg::*handler)();
    };
    struct DeltaposEntry {
        int id;
        int (CNovastarDlg::*handler)(win::NMUPDOWN&);
    };
    static const CommandEntry kCommands[];
    static const DeltaposEntry kDeltapos[];

    // ---- Members, in declaration order ----
    int m_icon;                   // icon resource of the window
    std::int32_t m_syncingPanel;  // sync guard of the panel transfers
    std::int32_t m_randomSizeBound;
    Animation m_animation;           // the figure set and all that moves it
    GameState m_game;                // both games' steps and the series of releases
    SeriesRecorder m_series;         // the running series, for the history when a host keeps one
    std::int32_t m_controlsHidden;   // compact layout
    bool m_animationPaused = false;  // Core Speed changes leave the core timer stopped
    SetHistory m_history;            // the user's changes to the set, to undo and redo
    bool m_recordingStep = false;    // a user input is being taken as a step
    std::string m_figureFile;        // the file last opened or saved; empty for none
    // How many figures that file holds when it holds more than the set can: saving over it
    // would lose the rest. 0 when it holds no more.
    std::int64_t m_figureFileExcess = 0;
    // The last set kept: whether a change waits to be written, when this run last changed the
    // set (none when it did not), when it was last written (none before the first time), and
    // whether a write has failed, which is told once.
    bool m_lastSetDue = false;
    std::optional<std::chrono::system_clock::time_point> m_setChangedAt;
    std::optional<std::chrono::steady_clock::time_point> m_lastSetWritten;
    bool m_lastSetFailed = false;

    // The set and the panel texts that go with it, and putting them back.
    SetState CaptureState(const SetState* like) const;
    void RestoreState(const SetState& state);
    // Records a change of the set from before to now as a step to undo.
    void RecordStep(const std::string& name, const std::string& joinKey, SetState before);
    // After the set or the history changed: the modified mark, the last set due.
    void SetChanged();
    // The records of a figure file, or none after reporting why it cannot be opened.
    std::optional<DecodedFigureFile> ReadFigureFile(const std::string& path);
    void ShowOpenedFigures(const DecodedFigureFile& file);
    // The file now in use, or none; the set counts as unmodified there.
    void FigureFileStored(const std::string& path);
    // Writes the last set when a change waits and a second has passed since the last write, or
    // at once when asked.
    void KeepLastSet(bool now);

    // The settings of the current figure, as the panel table says for each control: store the
    // value and apply the row's rule; nothing when there is no current figure.
    std::int32_t PanelEditValue(const PanelEdit& edit) const;
    void OnPanelEditChanged(int editId);
    int OnPanelArrow(int upDownId, const win::NMUPDOWN& change);
    void OnPanelCheckClicked(int checkId);
    // Unchecks Numbers and Notes and runs their handlers.
    void TurnLabelsOff();
    // Numbers and Notes are offered for a nine-point figure in the regular layout.
    bool LabelBoxesOffered() const;
    void ShowLabelBoxes(bool show);
    void RestartTrainingSequence(std::int32_t firstStep);
    // Puts the series' total on top of the report and starts the next series empty.
    void EndSeries();
    void PlaceFiguresForLayout();
    void ArmCoreTimer();
    void ShowPanelControls(bool show);
    // The kind the radios choose, tested in the order Novastar, Be Here Now, Evoligram; a
    // Pentacle when none of those is checked.
    struct KindChoice {
        bool novastar, beHereNow, evoligram, pentacle;
        // Writes all four kind words, so that exactly one of them is 1.
        void WriteTo(Figure& figure) const {
            figure.kindNovastar = novastar;
            figure.kindBeHereNow = beHereNow;
            figure.kindEvoligram = evoligram;
            figure.kindPentacle = pentacle;
        }
    };
    KindChoice CheckedKind() const;
    void ShowKindControls(const KindChoice& kind);
    void ShowControlsOfShownKind();
    void HideGameControls();
};
