#pragma once
#include <QString>

class QPushButton;
class QWidget;

// The production or building classification (class 501 or 502) written as a data
// script of our database scripts: per code one statement that inserts its register
// row and its row, the group found by its code when the script runs. Production
// codes as their overview lists them (without an end of validity, by validity and
// item), building codes by code. Raises EKolmar for a text with a control character
// and on a failed read.
QString SkriptKlasifikacie(int nTrieda);

// Asks for the file (proposed in the export folder as "kp.sql" or "ks.sql") and
// writes the script, an older file replaced only once the whole text is there. A
// failure is reported and writes no file; false also when the user cancels.
bool ExportujKlasifikaciu(int nTrieda);

// The overview's maintenance button "Generovanie SQL skriptu" on its panel, which the
// overview does not show.
QPushButton* TlacidloSkriptu(QWidget* pPanel, int nTrieda);
