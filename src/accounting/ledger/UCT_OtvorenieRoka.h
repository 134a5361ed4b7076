#pragma once

// The opening of the year after the working year: its company data, year
// parameters, shared accounts, single-entry opening state and closing row, copied
// from the working year in one transaction. Both report through SYS_Error.

// The following year does not exist yet; false after the refusal "Rok … je už
// otvorený !" or a reported failure.
bool MozeOtvoritRok();
// Opens the following year; true when it was committed. The main window is told of
// the new year only after the commit.
bool OtvorNovyRok();
