#pragma once
#include "accounting/posting/UCT_JUInterneZaznam.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/datasets/SYS_Field.h"
#include "vat/VatClient.h"

#include <QDate>
#include <QList>

// The VAT documents' VAT payer keeping single-entry books' kinds: expense V01 and
// income P01 within the tax base, the input-VAT kind V20 and the output-VAT kind P20.
struct TInterny : TVatClient {
  TInterny() {
    nV01 = Druh(51, "V01", "A", "X");
    nP01 = Druh(50, "P01", "A", "X");
    nV20 = Druh(51, "V20", "N", "V");
    nP20 = Druh(50, "P20", "N", "Y");
  }
  int Druh(int nZlozkaDruhu, const char* sRefer, const char* sDanZakl, const char* sDPH) {
    const int n = Zaznam(nZlozkaDruhu, QString::fromLatin1(sRefer), 0);
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, danzakl, dph) VALUES (:c, :z, :d)"),
                 {{QStringLiteral("c"), n},
                  {QStringLiteral("z"), QString::fromLatin1(sDanZakl)},
                  {QStringLiteral("d"), QString::fromLatin1(sDPH)}});
    return n;
  }
  struct TRiadok {
    const char* sOperacia = "-";
    const char* sSuma = "100";
    int nSadzba = 0;
    const char* sOdsek = "";
    bool bMimoriadny = false;
    int nDruh = 0;
    int nParovy = 0; // the invoice a collection or payment settles, its symbol and partner with it
  };
  // A new document of 10 June 2026 in z with the lines, each saved as it is entered;
  // false after the first refusal.
  bool Uloz(TSYS_DokladZaznam& z, const QList<TRiadok>& aRiadky) {
    if (!z.FReset(TUCT_JUInterneZaznam::nZlozka))
      return false;
    z.Pole("nazov").SetAsString(QStringLiteral("Interný doklad"));
    z.Pole("datum").SetAsDate(QDate(2026, 6, 10));
    for (const TRiadok& r : aRiadky) {
      if (!z.FResetPolozka())
        return false;
      const auto p = [&z](const char* s) -> TSYS_Field& { return z.Polozka.FieldByName(QString::fromLatin1(s)); };
      p("operacia").SetAsString(QString::fromLatin1(r.sOperacia));
      p("suma_r").SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
      if (r.nSadzba > 0)
        p("sadzba").SetAsInteger(r.nSadzba);
      p("odsek").SetAsString(QString::fromLatin1(r.sOdsek));
      p("mimoriadny").SetAsString(r.bMimoriadny ? QStringLiteral("A") : QStringLiteral("N"));
      if (r.nDruh > 0)
        p("ucet").SetAsInteger(r.nDruh);
      if (r.nParovy > 0) {
        p("parovy").SetAsInteger(r.nParovy);
        p("partner").SetAsInteger(nPartner);
        p("parznak").SetAsString(Text(QStringLiteral("SELECT trim(refer) FROM ksz.subjekty WHERE cislo_subjektu = :d"),
                                      r.nParovy));
      }
      if (!z.FUpdate(true))
        return false;
    }
    return true;
  }
  // An open invoice of the partner in the main currency, as its form leaves it: a
  // receivable (folder 30) or a payable (folder 31) of sSuma with its VAT record of
  // sDPH; its code, also its symbol, sRefer.
  int Faktura(bool bPohladavka, const char* sRefer, const char* sSuma, const char* sDPH) {
    const int n = Zaznam(bPohladavka ? 30 : 31, QString::fromLatin1(sRefer));
    s.owner.Exec(QStringLiteral("INSERT INTO %1 (cislo_subjektu, partner, parznak, d_dodania, d_vyhotovenia, d_evidencie, "
                                "d_splatnosti, stav, suma, suma_cm, neuhr_suma, neuhr_suma_cm, kurz, pocet_meny, typ, mena, "
                                "datum_kurzu) VALUES (:f, :p, :vs, DATE '2026-06-01', DATE '2026-06-01', DATE '2026-06-01', "
                                "DATE '2026-06-15', 'R', :s, :s, :s, :s, 1, 1, 'F', "
                                ":m, DATE '2026-06-01')")
                     .arg(bPohladavka ? QStringLiteral("ksz.pohladavky_hlavicka") : QStringLiteral("ksz.zavazky_hlavicka")),
                 {{QStringLiteral("f"), n},
                  {QStringLiteral("p"), nPartner},
                  {QStringLiteral("vs"), QString::fromLatin1(sRefer)},
                  {QStringLiteral("s"), QString::fromLatin1(sSuma)},
                  {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()}});
    const Currency nDPH(QString::fromLatin1(sDPH)), nZaklad = Currency(QString::fromLatin1(sSuma)) - nDPH;
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, "
                                "zaklad_cm, dph_cm, dph_mesiac, dph_rok, strana) VALUES (:c, :f, 1, DATE '2026-06-01', "
                                ":z, :d, :z, :d, '006', 2026, :st)"),
                 {{QStringLiteral("c"), Zaznam(25, QString::fromLatin1(sRefer))},
                  {QStringLiteral("f"), n},
                  {QStringLiteral("z"), nZaklad.ToNumeric()},
                  {QStringLiteral("d"), nDPH.ToNumeric()},
                  {QStringLiteral("st"), bPohladavka ? QStringLiteral("VYS") : QStringLiteral("VST")}});
    return n;
  }
  int nV01 = 0, nP01 = 0, nV20 = 0, nP20 = 0;
};

