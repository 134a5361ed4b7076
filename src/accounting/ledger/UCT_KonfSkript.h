#pragma once
#include <QString>

// The statement layouts of the working year written as a data script of the
// client-database set-up: per statement row one batch that inserts its register
// row, its header row and its lines (accounts found by their code in the chart of
// accounts), for the year the set-up creates. The upgrade form of the closing
// statements adds only the rows the database lacks.
enum class TKonfSkript { Vysledovka, Suvaha, Zavierka, ZavierkaUpg };

// The script's text; raises EKolmar for a value with a control character and on a
// failed read.
QString KonfSkript(TKonfSkript nDruh, int nRok);
// The script's file name: "vysledovka.sql", "suvaha.sql", "zavierka_pu.sql",
// "zavierka_upg_pu.sql".
QString KonfSkriptSubor(TKonfSkript nDruh);
// Writes the working year's script into the export folder, replacing an older file
// only once the whole text is there; sPath receives the path written. A failure is
// reported, except for the income statement, which ends silently; either way no
// file is written. True when written.
bool GenerujKonfSkript(TKonfSkript nDruh, QString& sPath);
