#pragma once
// A started program on the headless host, as vorlix-automate starts it: the window created with a
// seed for its random draws and painted once. Tests drive it with vorlix-automate's commands
// (spelled with named ids in commands.h) and look at its controls and figures. A test that
// watches what the program asks of its host gives its own host class.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "app/NovastarDlg.h"
#include "automate/HeadlessHost.h"
#include "automate/StatePrinter.h"
#include "commands.h"
#include "resources/resource.h"

template <typename Host = automate::HeadlessHost>
class BasicProgram {
public:
    explicit BasicProgram(unsigned seed = 1) : host(seed), dlg(host) {
        dlg.Create();
        dlg.RedrawWindow();
    }

    // Runs vorlix-automate commands; a command that fails or prints fails the test.
    void Run(const std::string& line) { EXPECT_EQ(host.Execute(dlg, line), "") << line; }
    void Run(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) Run(line);
    }
    // Runs one command and returns what it prints.
    std::string Output(const std::string& line) { return host.Execute(dlg, line); }
    void Release(win::Point p) {
        Run("release " + std::to_string(p.x) + " " + std::to_string(p.y));
    }

    std::string Text(int id) const { return dlg.GetDlgItemText(id); }
    bool Visible(int id) const { return dlg.IsControlVisible(id); }
    bool Checked(int id) const { return dlg.IsDlgButtonChecked(id); }
    // Everything vorlix-automate's state command prints.
    std::string State() const { return automate::StateJson(dlg, host); }

    // The figure at a position as the panel counts them, from 1.
    const Figure& Fig(int position) const { return *dlg.Figures().At(position); }
    // Changes words of one figure the way a figure file brings them in: the set is replaced word
    // for word and the panel is left as it is. For figures the panel cannot make.
    template <typename Edit>
    void EditFig(int position, Edit edit) {
        std::vector<Figure> records(dlg.Figures().begin(), dlg.Figures().end());
        edit(records.at(static_cast<std::size_t>(position) - 1));
        dlg.ReplaceFigures(records);
    }

    Host host;
    CNovastarDlg dlg;
};

using Program = BasicProgram<>;

// The same program as a test fixture.
template <typename Host = automate::HeadlessHost>
class BasicProgramTest : public ::testing::Test, public BasicProgram<Host> {
protected:
    explicit BasicProgramTest(unsigned seed = 1) : BasicProgram<Host>(seed) {}
    using BasicProgram<Host>::Run;  // not the test's own Run
};

using ProgramTest = BasicProgramTest<>;
