#pragma once
// A started program on the headless host, as a user finds it after the about box.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "FigureEdit.h"
#include "app/NovastarDlg.h"
#include "automate/HeadlessHost.h"
#include "resources/resource.h"

class ProgramTest : public ::testing::Test {
protected:
    explicit ProgramTest(unsigned seed = 1) : host(seed), dlg(host) {
        dlg.Create();
        dlg.RedrawWindow();
    }

    // Runs vorlix-automate commands; a command that fails or prints fails the test unless asked.
    void Run(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) {
            std::string out = host.Execute(dlg, line);
            EXPECT_TRUE(out.empty()) << line << " printed " << out;
        }
    }
    std::string Text(int id) const { return dlg.GetDlgItemText(id); }
    bool Visible(int id) const { return dlg.IsControlVisible(id); }
    bool Checked(int id) const { return dlg.IsDlgButtonChecked(id); }
    const Figure& Fig(int position) const { return *dlg.Figures().At(position); }
    template <typename Edit>
    void EditFig(int position, Edit edit) {
        EditFigure(dlg, position, edit);
    }

    automate::HeadlessHost host;
    CNovastarDlg dlg;
};
