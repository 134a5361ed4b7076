#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>
#include <array>

// An employee's column of part IV of the annual tax statement: an employee whose
// annual tax settlement the employer did not carry out, with the year's sums of
// the computed pay. A null DATUM_NARODENIA is no date (the state of code "001").
struct TREP_MZDHlasenieDanCast4 {
  QString RODNE_CISLO;
  QDate DATUM_NARODENIA;
  QString PRIEZVISKO, MENO;
  Currency R3A, R3B;
  QString MESIACE;
  std::array<int, 12> MES{}; // MES1 to MES12
  Currency R5A, R5B, R6, R7SUMA;
  int R7DETI = 0, R8ANO = 0, R8PM = 0;
  Currency R9;
  QString ULICA, CISLO, PSC, OBEC, STAT, KOD_STATU, TIN;
  int PRACOVNIK = 0;
};

// A column of part V: an annual tax settlement the employer carried out.
struct TREP_MZDHlasenieDanCast5 {
  QString RODNE_CISLO;
  QDate DATUM_NARODENIA;
  QString PRIEZVISKO, MENO;
  Currency R3A, R3B, R3C, R4A, R4B, R5, R6, R7SUMA;
  int R7DETI = 0;
  Currency R8_SDS, R9_DDS, R8SUMA;
  int R8MESIACE = 0;
  Currency R9BONUS;
  int R9MESIACE = 0;
  Currency R10;
  QString ULICA, CISLO, PSC, OBEC, STAT, KOD_STATU;
  Currency R8_KUP_STAR, R12_BONUS_UROKY;
  QString TIN;
  int PRACOVNIK = 0;
  QString UHRN_90;
};
