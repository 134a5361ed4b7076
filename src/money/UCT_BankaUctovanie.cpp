#include "money/UCT_BankaUctovanie.h"

#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_UctovanieRiadku.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "money/UCT_BankaZaznam.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_DataSet.h"
#include "system/data/SYS_ZaznamPopis.h"
#include "system/data/SYS_SessionRoutines.h"
#include "system/data/SYS_JUDennik.h"

#include <optional>

namespace {

// The statement as its posting reads it: the record's own descriptions with what
// the rule takes from the registers beside, so that the statement's lines come with
// it in the one read of each: the ledger account of the bank account; per line its
// VAT record (whether it has one, its base and VAT), its payment record (exchange
// difference, VAT paid), the document it pays (class, own account, type, code) and
// whether its kind of income or expense counts into the tax base.
const QString sPolozka = QStringLiteral("ksz.bankove_vypisy_polozka");

TSYS_ZaznamPopis HlavickaNaUctovanie() {
  TSYS_ZaznamPopis p = TUCT_BankaZaznam::PopisTriedy();
  p.Vyraz(QStringLiteral("ucet_banky"), QStringLiteral("(SELECT b.ucet FROM ksz.bankove_ucty b "
                                                       "WHERE b.cislo_subjektu = ksz.bankove_vypisy_hlavicka.ucet)"));
  return p;
}

TSYS_ZaznamPopis RiadkyNaUctovanie() {
  TSYS_ZaznamPopis p = TUCT_BankaZaznam::PopisRiadkov();
  const auto Registra = [](const char* sTabulka, const char* sStlpec) {
    return QStringLiteral("(SELECT %1 FROM ksz.%2 r WHERE r.prv_doklad = ksz.bankove_vypisy_polozka.cislo_subjektu "
                          "AND r.prv_riadok = ksz.bankove_vypisy_polozka.riadok)")
        .arg(QLatin1String(sStlpec), QLatin1String(sTabulka));
  };
  const auto Paroveho = [](const char* sVyraz) {
    return QStringLiteral("(SELECT %1 FROM ksz.subjekty s JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
                          "LEFT JOIN ksz.pohladavky_hlavicka ph ON ph.cislo_subjektu = s.cislo_subjektu "
                          "LEFT JOIN ksz.zavazky_hlavicka zh ON zh.cislo_subjektu = s.cislo_subjektu "
                          "WHERE s.cislo_subjektu = ksz.bankove_vypisy_polozka.parovy)")
        .arg(QLatin1String(sVyraz));
  };
  p.Vyraz(QStringLiteral("uct_zaznam_dph"), QStringLiteral("EXISTS ") + Registra("suma_dph", "1"))
      .Vyraz(QStringLiteral("uct_zaklad"), TUCT_BankaZaznam::DPHRiadku(sPolozka, QStringLiteral("zaklad")))
      .Vyraz(QStringLiteral("uct_kurz_roz"), Registra("uhrady", "coalesce(r.kurz_roz, 0)"))
      .Vyraz(QStringLiteral("uct_uhrada_dph"), Registra("uhrady", "coalesce(r.uhrada_dph, 0)"))
      .Vyraz(QStringLiteral("uct_trieda_paroveho"), Paroveho("z.trieda"))
      .Vyraz(QStringLiteral("uct_ucet_paroveho"), Paroveho("coalesce(ph.ucet_faktury, zh.ucet_faktury, 0)"))
      .Vyraz(QStringLiteral("uct_typ_paroveho"), Paroveho("coalesce(ph.typ, zh.typ, '')"))
      .Vyraz(QStringLiteral("uct_danovy_zaklad"),
             QStringLiteral("coalesce((SELECT k.danzakl FROM ksz.ju_druhpv k "
                            "WHERE k.cislo_subjektu = ksz.bankove_vypisy_polozka.ucet), 'A') = 'A'"));
  return p;
}

TSYS_Field& Pole(TSYS_DataSet& ds, const char* s) { return ds.FieldByName(QString::fromLatin1(s)); }

QDateTime DatumObratu(TSYS_DataSet& p) { return QDateTime(Pole(p, "datum_o").AsDate(), QTime(0, 0)); }

int UcetBanky(TSYS_DataSet& h) { return Pole(h, "ucet_banky").AsInteger(); }

// The exchange difference of the bank account itself, as the year of its turnover
// date books it.
TUctRiadok KurzovyRiadok(TSYS_DataSet& p, int nVypis, int nUcetBanky) {
  const QDateTime dDatum = DatumObratu(p);
  const QString sRok = QString::number(dDatum.date().year());
  TUctStrana kurz, banka;
  kurz.nUtvar = GetSpolocnyUcet(sRok, QStringLiteral("UTVAR_KURZ"));
  kurz.nOkruh = GetSpolocnyUcet(sRok, QStringLiteral("OKRUH_KURZ"));
  banka.nUcet = nUcetBanky;
  TUctRiadok u;
  u.nDoklad = nVypis;
  u.nRiadok = Pole(p, "riadok").AsInteger();
  u.nSuma = Pole(p, "suma_r").AsCurrency().Abs();
  u.dDatum = dDatum;
  if (Pole(p, "operacia").AsString().trimmed() == QLatin1String("+")) {
    u.md = banka;
    u.dal = kurz;
    u.dal.nUcet = GetSpolocnyUcet(sRok, QStringLiteral("UCET_KURZ_ZISKY"));
  } else {
    u.md = kurz;
    u.md.nUcet = GetSpolocnyUcet(sRok, QStringLiteral("UCET_KURZ_STRATY"));
    u.dal = banka;
  }
  return u;
}

bool JeKurzovyRiadok(TSYS_DataSet& p) {
  const QString sOp = Pole(p, "operacia").AsString().trimmed();
  return (sOp == QLatin1String("+") || sOp == QLatin1String("-")) && Pole(p, "sadzba").AsInteger() <= 0 &&
         Pole(p, "kontacia").AsInteger() <= 0 && Pole(p, "ucet").AsInteger() <= 0;
}

TUCT_RiadokDokladu RiadokPravidla(TSYS_DataSet& p, int nVypis, int nUcetBanky) {
  TUCT_RiadokDokladu r;
  r.nDoklad = nVypis;
  r.nRiadok = Pole(p, "riadok").AsInteger();
  r.sOperacia = Pole(p, "operacia").AsString().trimmed();
  r.nKontacia = Pole(p, "kontacia").AsInteger();
  r.nUcetDokladu = nUcetBanky;
  r.nPartner = Pole(p, "partner").AsInteger();
  r.sParznak = Pole(p, "parznak").AsString().trimmed();
  r.nSadzba = Pole(p, "sadzba").AsInteger();
  r.nSuma = Pole(p, "suma_r").AsCurrency();
  r.dDatum = DatumObratu(p);
  r.nParovy = Pole(p, "parovy").AsInteger();
  r.nZalSuma = Pole(p, "zal_suma").AsCurrency();
  r.nUcet = Pole(p, "ucet").AsInteger();
  r.nUtvar = Pole(p, "utvar").AsInteger();
  r.nOkruh = Pole(p, "okruh").AsInteger();
  r.bDPHNacitana = true;
  r.bZaznamDPH = Pole(p, "uct_zaznam_dph").AsBoolean();
  r.nZakladDPH = Pole(p, "uct_zaklad").AsCurrency();
  r.nDPH = Pole(p, "dph").AsCurrency();
  r.bParovyNacitany = true;
  r.nTriedaParoveho = Pole(p, "uct_trieda_paroveho").AsInteger();
  r.nUcetParoveho = Pole(p, "uct_ucet_paroveho").AsInteger();
  r.sTypParoveho = Pole(p, "uct_typ_paroveho").AsString();
  r.bUhradaNacitana = true;
  r.nKurzRoz = Pole(p, "uct_kurz_roz").AsCurrency();
  return r;
}

} // namespace

QList<TUctRiadok> UctujBankovyVypis(TSYS_DataSet& h, TSYS_DataSet& p) {
  const int nVypis = Pole(h, "cislo_subjektu").AsInteger();
  // Asked only once a line could be an exchange difference: most statements have none.
  std::optional<bool> bKurzoveRiadky;
  const auto KurzoveRiadky = [&] {
    if (!bKurzoveRiadky)
      bKurzoveRiadky = Pole(h, "mena").AsInteger() != SYS_Global->GetHlavnaMenaID() &&
                       SYS_Global->GetLokalVar(SYS_Global->srBVUctovatKR).trimmed() == QLatin1String("A");
    return *bKurzoveRiadky;
  };
  QList<TUctRiadok> aRiadky;
  TUCT_UctovanieRiadku pravidlo([&aRiadky](const TUctRiadok& r) { aRiadky << r; });
  for (p.First(); !p.Eof(); p.Next()) {
    if (JeKurzovyRiadok(p) && KurzoveRiadky())
      aRiadky << KurzovyRiadok(p, nVypis, UcetBanky(h));
    else
      pravidlo.FUctujRiadok(RiadokPravidla(p, nVypis, UcetBanky(h)));
  }
  return aRiadky;
}

namespace {

// The single-entry rows of one statement line, as the journal takes them.
class TRiadkyJU {
public:
  TRiadkyJU(TSYS_DataSet& h, TSYS_DataSet& p) : p(p) {
    zaklad.nDoklad = Pole(h, "cislo_subjektu").AsInteger();
    zaklad.nRiadok = Pole(p, "riadok").AsInteger();
    zaklad.dDatum = DatumObratu(p);
    zaklad.sText = Pole(p, "text_r").AsString();
    zaklad.nUtvar = Pole(p, "utvar").AsInteger();
    zaklad.nOkruh = Pole(p, "okruh").AsInteger();
    zaklad.nDruhPV = Pole(p, "ucet").AsInteger();
  }

  QList<TJUDennik> Riadky() {
    const QString sOp = Pole(p, "operacia").AsString().trimmed();
    const Currency nSuma = Pole(p, "suma_r").AsCurrency();
    if (sOp == QLatin1String("P") || sOp == QLatin1String("V")) {
      TJUDennik r = zaklad;
      (sOp == QLatin1String("P") ? r.nPBan : r.nVBan) = nSuma;
      (sOp == QLatin1String("P") ? r.nVPri : r.nPPri) = nSuma;
      return {r};
    }
    const bool bPrijem = JePrijem(sOp);
    if (sOp == QLatin1String("I") || sOp == QLatin1String("U"))
      return Uhrada(bPrijem, nSuma, Pole(p, "uct_uhrada_dph").AsCurrency());
    const Currency nDPH = Pole(p, "dph").AsCurrency();
    if (nDPH == Currency())
      return {Riadok(bPrijem, nSuma)};
    return {DPH(bPrijem, nDPH, {}), Riadok(bPrijem, nSuma - nDPH)};
  }

private:
  TSYS_DataSet& p;
  TJUDennik zaklad;

  // The VAT row of an inflow (output VAT) or an outflow (input VAT); sDoklad names
  // the paid document in its text.
  TJUDennik DPH(bool bPrijem, const Currency& nDPH, const QString& sDoklad) const {
    TJUDennik r = zaklad;
    r.sDoklad = QStringLiteral("D");
    r.nDruhPV = GetDruhPVPreDPH(bPrijem ? QStringLiteral("Y") : QStringLiteral("V"));
    r.sText = bPrijem ? QStringLiteral("DPH na výstupe") : QStringLiteral("DPH na vstupe");
    if (!sDoklad.isEmpty())
      r.sText += QStringLiteral(" (") + sDoklad + QLatin1Char(')');
    Pohyb(r, bPrijem, nDPH);
    r.nNeov = bPrijem ? -nDPH : nDPH;
    return r;
  }

  // The line's own row of nSuma; outside the tax base whole when its kind is, a
  // loan too when its kind is the year's loan kind of its direction.
  TJUDennik Riadok(bool bPrijem, const Currency& nSuma) const {
    TJUDennik r = zaklad;
    Pohyb(r, bPrijem, nSuma);
    if (!Pole(p, "uct_danovy_zaklad").AsBoolean() && nSuma != Currency()) {
      r.nNeov = bPrijem ? -nSuma : nSuma;
      if (r.nDruhPV > 0 && r.nDruhPV == GetDruhPVUver(bPrijem ? QStringLiteral("P") : QStringLiteral("V")))
        r.nUver = bPrijem ? nSuma : -nSuma;
    }
    return r;
  }

  // A payment of an invoice: what its payment record paid of VAT is a VAT row after
  // the line row, a payment of nothing but VAT that row alone.
  QList<TJUDennik> Uhrada(bool bPrijem, const Currency& nSuma, const Currency& nUhradaDPH) const {
    if (nSuma == nUhradaDPH)
      return {DPH(bPrijem, nSuma, Pole(p, "parovy_refer").AsString().trimmed())};
    if (nUhradaDPH == Currency() || nSuma == Currency())
      return {Riadok(bPrijem, nUhradaDPH == Currency() ? nSuma : Currency())};
    return {Riadok(bPrijem, nSuma - nUhradaDPH), DPH(bPrijem, nUhradaDPH, {})};
  }

  static void Pohyb(TJUDennik& r, bool bPrijem, const Currency& nSuma) {
    (bPrijem ? r.nPBan : r.nVBan) = nSuma;
    (bPrijem ? r.nPCel : r.nVCel) = nSuma;
  }
};

} // namespace

QList<TJUDennik> UctujBankovyVypisJU(TSYS_DataSet& h, TSYS_DataSet& p) {
  QList<TJUDennik> aRiadky;
  for (p.First(); !p.Eof(); p.Next())
    aRiadky << TRiadkyJU(h, p).Riadky();
  return aRiadky;
}

KOLMAR_REGISTER_POSTING_RULE(22, &HlavickaNaUctovanie, &RiadkyNaUctovanie, &UctujBankovyVypis);
KOLMAR_REGISTER_SINGLE_ENTRY_RULE(22, &UctujBankovyVypisJU);
