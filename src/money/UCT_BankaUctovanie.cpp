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
#include "system/data/SYS_SessionRoutines.h"
#include "system/ui/functions/SYS_Uctovanie.h"

#include <QHash>
#include <optional>

namespace {

// What the lines of one statement take from the registers, read in one trip with the
// ledger account of its bank account: per line its VAT record, its payment record,
// the document it pays (class, own account, type, code) and whether its kind of
// income or expense counts into the tax base.
struct TCitanie {
  struct TRiadok {
    bool bZaznamDPH = false;
    Currency nZaklad, nDPH, nKurzRoz, nUhradaDPH;
    int nTriedaParoveho = 0, nUcetParoveho = 0;
    QString sTypParoveho, sReferParoveho;
    bool bDanovyZaklad = true;
  };
  int nUcetBanky = 0;
  QHash<int, TRiadok> aRiadky;

  TCitanie(int nVypis, int nBankovyUcet) {
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral(
            "SELECT l.riadok, d.prv_doklad IS NOT NULL, coalesce(d.zaklad, 0), coalesce(d.dph, 0), "
            "coalesce(u.kurz_roz, 0), coalesce(u.uhrada_dph, 0), coalesce(z.trieda, 0), "
            "coalesce(ph.ucet_faktury, zh.ucet_faktury, 0), coalesce(ph.typ, zh.typ, ''), coalesce(s.refer, ''), "
            "coalesce(k.danzakl, 'A') = 'A', (SELECT b.ucet FROM ksz.bankove_ucty b WHERE b.cislo_subjektu = :u) "
            "FROM (SELECT NULL) AS jeden "
            "LEFT JOIN ksz.bankove_vypisy_polozka l ON l.cislo_subjektu = :d "
            "LEFT JOIN ksz.suma_dph d ON d.prv_doklad = l.cislo_subjektu AND d.prv_riadok = l.riadok "
            "LEFT JOIN ksz.uhrady u ON u.prv_doklad = l.cislo_subjektu AND u.prv_riadok = l.riadok "
            "LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = l.parovy "
            "LEFT JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka "
            "LEFT JOIN ksz.pohladavky_hlavicka ph ON ph.cislo_subjektu = l.parovy "
            "LEFT JOIN ksz.zavazky_hlavicka zh ON zh.cislo_subjektu = l.parovy "
            "LEFT JOIN ksz.ju_druhpv k ON k.cislo_subjektu = l.ucet"),
        {{QStringLiteral("d"), nVypis}, {QStringLiteral("u"), nBankovyUcet}});
    for (int i = 0; i < r.RowCount(); ++i) {
      nUcetBanky = int(r.AsInteger(i, 11));
      if (r.IsNull(i, 0))
        continue;
      TRiadok& t = aRiadky[int(r.AsInteger(i, 0))];
      t.bZaznamDPH = r.AsBoolean(i, 1);
      t.nZaklad = r.AsCurrency(i, 2);
      t.nDPH = r.AsCurrency(i, 3);
      t.nKurzRoz = r.AsCurrency(i, 4);
      t.nUhradaDPH = r.AsCurrency(i, 5);
      t.nTriedaParoveho = int(r.AsInteger(i, 6));
      t.nUcetParoveho = int(r.AsInteger(i, 7));
      t.sTypParoveho = r.AsString(i, 8);
      t.sReferParoveho = r.AsString(i, 9).trimmed();
      t.bDanovyZaklad = r.AsBoolean(i, 10);
    }
  }
};

TSYS_Field& Pole(TSYS_DataSet& ds, const char* s) { return ds.FieldByName(QString::fromLatin1(s)); }

QDateTime DatumObratu(TSYS_DataSet& p) { return QDateTime(Pole(p, "datum_o").AsDate(), QTime(0, 0)); }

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

TUCT_RiadokDokladu RiadokPravidla(TSYS_DataSet& p, int nVypis, int nUcetBanky, const TCitanie::TRiadok& c) {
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
  r.bZaznamDPH = c.bZaznamDPH;
  r.nZakladDPH = c.nZaklad;
  r.nDPH = c.nDPH;
  r.bParovyNacitany = true;
  r.nTriedaParoveho = c.nTriedaParoveho;
  r.nUcetParoveho = c.nUcetParoveho;
  r.sTypParoveho = c.sTypParoveho;
  r.bUhradaNacitana = true;
  r.nKurzRoz = c.nKurzRoz;
  return r;
}

} // namespace

QList<TUctRiadok> UctujBankovyVypis(TSYS_DataSet& h, TSYS_DataSet& p) {
  const int nVypis = Pole(h, "cislo_subjektu").AsInteger();
  const TCitanie c(nVypis, Pole(h, "ucet").AsInteger());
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
      aRiadky << KurzovyRiadok(p, nVypis, c.nUcetBanky);
    else
      pravidlo.FUctujRiadok(RiadokPravidla(p, nVypis, c.nUcetBanky, c.aRiadky.value(Pole(p, "riadok").AsInteger())));
  }
  return aRiadky;
}

namespace {

// The single-entry rows of one statement line, as the journal takes them.
class TRiadkyJU {
public:
  TRiadkyJU(TSYS_DataSet& h, TSYS_DataSet& p, const TCitanie::TRiadok& c) : p(p), c(c) {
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
      return Uhrada(bPrijem, nSuma, c.nUhradaDPH);
    const Currency nDPH = Pole(p, "dph").AsCurrency();
    if (nDPH == Currency())
      return {Riadok(bPrijem, nSuma)};
    return {DPH(bPrijem, nDPH, {}), Riadok(bPrijem, nSuma - nDPH)};
  }

private:
  TSYS_DataSet& p;
  const TCitanie::TRiadok& c;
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
    if (!c.bDanovyZaklad && nSuma != Currency()) {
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
      return {DPH(bPrijem, nSuma, c.sReferParoveho)};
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
  const TCitanie c(Pole(h, "cislo_subjektu").AsInteger(), Pole(h, "ucet").AsInteger());
  QList<TJUDennik> aRiadky;
  for (p.First(); !p.Eof(); p.Next())
    aRiadky << TRiadkyJU(h, p, c.aRiadky.value(Pole(p, "riadok").AsInteger())).Riadky();
  return aRiadky;
}

KOLMAR_REGISTER_POSTING_RULE(22, &TUCT_BankaZaznam::PopisTriedy, &TUCT_BankaZaznam::PopisRiadkov, &UctujBankovyVypis);
KOLMAR_REGISTER_SINGLE_ENTRY_RULE(22, &UctujBankovyVypisJU);
