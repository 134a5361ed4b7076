#pragma once
#include <QDate>
#include <QString>
#include <utility>

// The computation of new VAT working papers (function 130): a line per VAT record
// of the working year in the months asked for (corrective records only in
// supplementary papers), with the facts of its source document by the document's
// class and, under VAT on payment, the part claimed: the invoice's paid part by the
// payment date times the amount over the invoice's total, cut to three decimals and
// rounded to cents, less what the latest earlier papers of each earlier period
// claimed of the same line. Every earlier month counts once: earlier papers are taken
// newest first, one whose months were all counted already is passed over, one that
// overlaps counted months only in part stops the run.
//
// One transaction, all or nothing; the papers are saved through their record in one
// save. No VAT record in the months stores nothing.
class TUCT_NapocetPodkladovDPH {
public:
  // What the dialog asks for.
  struct TVstup {
    bool bMesiac = true;    // by months, else by quarters
    int nMesiac = 1;        // 1-12
    int nStvrtrok = 1;      // 1-4
    int nMesiace = 1;       // the months of the quarter: 1 all, 2 first two, 3 last two, 4 first, 5 last
    QString sDruh = QStringLiteral("R");
    QDate dUhrady{};        // payments count up to this day; invalid: today
  };

  // The first and last month the papers cover.
  static std::pair<int, int> Mesiace(const TVstup& v);
  // The papers' description for year nRok, cut to the 50 characters it has.
  static QString Nazov(int nRok, const TVstup& v);

  // Computes and stores the papers; reports through SYS_Error. True when committed.
  static bool Spusti(const TVstup& v);
};
