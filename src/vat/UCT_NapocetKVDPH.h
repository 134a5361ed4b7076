#pragma once
#include <QString>

// The computation of a new VAT control statement (function 127): for one month, a
// quarter or part of a quarter of the working year, from the documents' section
// marks (kod_kv), statement dates (datum_kv) and supplementary flags (dodatocne_kv)
// and from the parts claimed in one record of VAT working papers. Each working
// year is computed by the rules of its time: up to 2024 the rates of 20 and 10 %
// (from 2016 also 5 % where the VAT code gives it), and up to 2015 the amounts of
// the VAT records instead of working papers, with the sources, VAT numbers and
// dates the statement of then knew. Each section is one query over the documents, its rows written as lines
// of a new statement in folder 60, saved through the statement's record in section
// order (A1 first, D2 last) and, within a section, in the query's order. A
// supplementary statement ("D") takes only documents flagged "1" or "2", the flag
// becoming the line's correction code; the others take the unflagged ones.
//
// The whole run is one transaction: a refused line or a database error is reported
// with the section's message and "Nápočet KV DPH nebol úspešný !", and nothing of
// the run stays. A period without any matching document writes nothing.
//
// The single-entry books' internal documents (class 52) are no source here yet: a
// single-entry client's B.1 and the reverse-charge part of C.2 stay empty.
class TUCT_NapocetKVDPH {
public:
  struct TParametre {
    QString sDruh = QStringLiteral("R"); // "R", "O" or "D"
    bool bMesacne = true;                // by months, else by quarters
    int nMesiac = 0;                     // 1 to 12, by months
    int nStvrtrok = 0;                   // 1 to 4, by quarters
    int nMesiace = 1;                    // by quarters: 1 "1. 2. 3.", 2 "1. 2.", 3 "2. 3.", 4 "1.", 5 "3."
    int nPodklady = 0;                   // the working papers' record
    int nRok = 0;                        // the working year

    // The first and the last calendar month the statement covers.
    int MesiacOd() const;
    int MesiacDo() const;
    // "KV DPH - rok: 2025, obdobie: M3, druh: R".
    QString Nazov() const;
  };

  // Computes and saves a new statement; its record number in *pCislo (0 when the
  // period had nothing to report). False after a reported failure.
  static bool Spusti(const TParametre& p, int* pCislo = nullptr);
};
