#pragma once
#include "support/ClientSession.h"
#include "support/TempHome.h"

#include <QDate>
#include <QString>

class TSYS_ReportForm;

// A partner's ordinary address.
struct TAdresaPartnera {
  const char* sNazov2 = "";
  const char* sAdresa = "Hlavná 1";
  const char* sPsc = "94901";
  const char* sObec = "Nitra";
};

// A client in its year 2026, working date 15 June 2026, whose letters are printed:
// the firm with its address, telephone and e-mail, its euro account at a bank, and
// what the letters read, written straight into their tables: partners with their
// addresses, issued and received invoices with what they still owe, and payments
// paired with them.
struct TListyKlient {
  TListyKlient();
  ~TListyKlient();

  using TAdresa = TAdresaPartnera;
  // A partner of code sRefer and name sNazov, with penalty rate sUrok (nullptr: the
  // default of a new partner).
  int Partner(const char* sRefer, const char* sNazov, const TAdresa& adresa = {}, const char* sUrok = nullptr);
  struct TFaktura {
    const char* sVarsym;
    QDate dSplatnost;
    const char* sNeuhr;          // owing now, in euro and in its currency alike
    QDate dUpomienka = {};
    QDate dVyhotovenie = QDate(2026, 6, 1);
    const char* sTyp = "F";
    const char* sOpravny = "N";
    const char* sNeuhrEUR = nullptr; // owing in euro when it differs
  };
  // An issued (bVydana) or a received invoice of partner nPartner in euro.
  int Faktura(int nPartner, const TFaktura& f, bool bVydana = true);
  // A payment of sSuma (in euro and in the currency) dated dDatum paired with the
  // invoice nDoklad; the invoice's unpaid amounts are not changed.
  void Uhrada(int nDoklad, const QDate& dDatum, const char* sSuma);
  // A register row of folder nZlozka.
  int Zaznam(int nZlozka, const QString& sRefer, const QString& sNazov = QString(), int nRok = 2026);
  // The last reminder of invoice nDoklad; empty when none.
  QString Upomienka(int nDoklad);
  // The report host with the templates of the program folder, for prints to PDF.
  void Tlac();

  TClientSession s;
  TTempHome home;
  std::unique_ptr<TSYS_ReportForm> host;
  int nEUR = 0, nBanka = 0, nUcet = 0;
};
