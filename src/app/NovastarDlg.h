#pragma once
// The main window: the control panel, the figure set and the games. Each handler is named after
// the notification and control it answers; the message map in MessageMap.cpp routes them.
// Arithmetic lives in free functions (render/, animation/, games/, model/) that the handlers call.

#include <memory>
#include <string>
#include <vector>

#include "games/SeriesRecorder.h"
#include "model/Figure.h"
#include "render/Geometry.h"
#include "win/Random.h"
#include "win/Window.h"

class CNovastarDlg : public win::Window {
public:
    explicit CNovastarDlg(win::Host& host);
    ~CNovastarDlg() override;

    // ---- Members, in declaration order ----
    int m_icon;                   // icon resource of the window
    std::int32_t m_syncingPanel;  // sync guard of the panel transfers
    std::int32_t m_randomSizeBound;
    std::vector<std::unique_ptr<Figure>> m_figures;  // the figure set, in drawing order
    std::uint32_t m_figureCount;
    std::int32_t m_trainingStep;  // -1 while Force Training is off
    std::int32_t m_trainingBusy;
    std::int32_t m_accuracyStep;  // -1 while the Accuracy Game is off
    std::vector<win::Point> m_releasePoints;
    std::vector<win::Point> m_releaseErrors;
    SeriesRecorder m_series;  // the running series, for the history when a host keeps one
    std::int32_t m_controlsHidden;  // compact layout
    win::Random m_random;           // the run-time generator, seeded once in OnCreate

    // ---- The figure set and the panel transfers ----
    Figure* FindFigure(std::int32_t position);
    Figure* CurrentFigure();
    Figure* AppendFigure();
    void RemoveLastFigure();
    void ClearFigures();
    void InitFigureFromPanel(std::int32_t position);
    void ShowFigureInPanel(bool runHandlers);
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
    // Repaints the whole window at once: invalidate, erase, update now.
    void RepaintWindow();

    // ---- Kind selection and the compact layout ----
    void OnBnClickedKind();
    void ApplyFigureKind();
    void OnBnClickedHideControls();

    // ---- Animation and the Randomizer ----
    void CoreTick();
    void OnBnClickedRandomizer();
    void RandomizeFigure(std::int32_t position, int partial);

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
    // The running game's step: the Accuracy Game's when it runs, else Force Training's.
    std::int32_t RunningGameStep() const;
    // The release dots and target cross on the figure at this 1-based position, drawn by the
    // paint pass after the figure's lines; nothing unless it is the current figure in a game.
    void DrawGameMarkers(win::Surface& surface, const Figure& figure, const FigureFrame& frame,
                         std::int32_t position);

    // ---- Window messages ----
    int OnCreate() override;
    bool OnInitDialog() override;
    void OnSysCommand(unsigned commandId) override;
    void OnPaint(win::Surface& surface) override;
    int OnQueryDragIcon() const;
    void OnTimer(int id) override;
    void OnSize() override;
    void OnMove() override;
    void OnLButtonUp(unsigned flags, win::Point point) override;
    void OnLButtonDblClk(unsigned flags, win::Point point) override;
    void OnClose() override;
    void OnDestroy() override;

protected:
    void OnCommand(int id, win::Notification code) override;
    int OnDeltapos(int id, win::NMUPDOWN& change) override;

private:
    // The figure-setting pattern: store a value in a word of the current figure and repaint the
    // drawing area; nothing when there is no current figure.
    void SetCurrentFigureWord(std::int32_t Figure::*word, std::int32_t value);
    void SetSpeedWithReset(std::int32_t Figure::*speed, std::int32_t value);
    void OnBnClickedLabelFlag(int checkBoxId, std::int32_t Figure::*flag);
    int StepEdit(int editId, int step, const win::NMUPDOWN& change);
    void PlaceFiguresForLayout();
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
};
