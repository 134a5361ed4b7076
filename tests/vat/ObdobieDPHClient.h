#pragma once
#include "vat/VatClient.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class TFNC_ParamForm;

// The VAT payer of TVatClient (2025 its first year, 2026 the working year) with the
// documents the VAT period functions read written straight into their tables, as
// their forms leave them: invoices with their lines, VAT records and payments. The
// functions of the VAT records' and the working papers' folders run as a user runs
// them, their log kept.
struct TObdobieDPHClient : TVatClient {
  static constexpr int nZlozkaPrijatych = 31, nZlozkaVydanych = 30;

  // Year nRok's row: payer kind ("A" monthly) and open period; a row of its closing too.
  void Rok(int nRok, const char* sMesacny, const char* sObdobie);
  // "year|payer|period" of every year row, by year.
  QStringList Roky();

  // An invoice, received (bPrijata, folder 31) or issued (folder 30), registered in
  // nRok, its total and unpaid remainder in both currencies alike.
  struct TFaktura {
    bool bPrijata = true;
    const char* sSuma = "100";
    const char* sNeuhradene = "100";
    bool bPoPlatbe = false;
    int nRok = 2026;
    QDate dEvidencie = QDate(2026, 5, 10);
    const char* sOpravny = "N";
  };
  int Faktura(const TFaktura& f);
  // Line nRiadok of invoice nFaktura on VAT code nSadzba.
  void Riadok(int nFaktura, int nRiadok, int nSadzba, bool bPrijata = true);
  // The VAT record of line nRiadok of document nDoklad in period sMesiac of nRok.
  struct TZaznam {
    const char* sMesiac = "005";
    int nRok = 2026;
    const char* sZaklad = "100";
    const char* sDPH = "20";
    const char* sStrana = "VST";
    const char* sOpravne = "N";
    QDate dDatum = QDate(2026, 5, 10);
  };
  int ZaznamDPH(int nDoklad, int nRiadok, const TZaznam& z);
  // A payment of sSuma of invoice nFaktura on dDatum (the remainder left as it is).
  void Uhrada(int nFaktura, const char* sSuma, const QDate& dDatum);

  // "period/year" of every VAT record of document nDoklad, by line.
  QString Obdobia(int nDoklad);
  QString DatumKV(int nFaktura, bool bPrijata = true);

  // Function nFunkcia of class nTrieda (folder nZlozka) with its dialog opened and
  // then fDialog applied; the log, "type|message" a row. "no dialog" when the
  // dialog refused to open, and its message then. nWidgety: the widgets the
  // function's run created.
  QString Funkcia(int nTrieda, int nZlozka, int nFunkcia, const std::function<void(TFNC_ParamForm&)>& fDialog = {});
  // Function 46, with the payer switch ticked when bZmena.
  QString Uzavri(bool bZmena = false);
  // Function 109.
  QString Zrus();

  int nSeq = 0, nWidgety = -1;
};
