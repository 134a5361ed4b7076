#pragma once
#include "support/ClientSession.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TFNC_ParamForm;

// A client whose working year is 2025, its first with a closing row (2024 has
// only its parameters, so it reads as closed), 2025 open in its asset month sMesiac with the month's
// accounting depreciation and the year's tax depreciation as given; units U1 and U2
// and activity O1. Cards, their rows and code lists are written straight into the
// tables.
struct TMajetokKlient {
  explicit TMajetokKlient(const char* sMesiac = "12", const char* sUctovny = "A", const char* sDanovy = "N");

  // A register row of folder nZlozka in year nRok, its code and name sRefer.
  int Zaznam(int nZlozka, const QString& sRefer, int nRok = 2025);
  // A card of the card folder registered in nRok, the columns given as SQL values
  // ("d_vst_cena" -> "12000"), all others as a new card leaves them.
  int Karta(const QString& sRefer, int nRok, const QList<std::pair<QString, QString>>& aStlpce);
  // A query's first value as text, :k bound to nKarta.
  QString Text(const QString& sSql, int nKarta = 0);
  // The year 2024 with its closing row, its books and its asset year open.
  void PredchadzajuciRokOtvoreny();
  // Sets the asset month of 2025 and its accounting and tax depreciation switches.
  void Prepinace(const char* sMesiac, const char* sUctovny, const char* sDanovy);

  // Function nFunkcia of class nTrieda's overview for the marked records aSubjekty
  // as the menu runs it: its dialog initialised, fDialog run on it, then the
  // function in a log of its own; the log, or the messages when the dialog refused
  // to open.
  QString Funkcia(int nTrieda, int nFunkcia, const QList<int>& aSubjekty = {},
                  const std::function<void(TFNC_ParamForm&)>& fDialog = {}) {
    return Funkcia(s, nTrieda, nFunkcia, aSubjekty, fDialog);
  }
  // The same in session s of any client.
  static QString Funkcia(TClientSession& s, int nTrieda, int nFunkcia, const QList<int>& aSubjekty,
                         const std::function<void(TFNC_ParamForm&)>& fDialog);

  TClientSession s;
  int nU1 = 0, nU2 = 0, nO1 = 0;
};
