/*
 * Turns the lines of an invoice into accounting entries, each with an md side, a dal side and an
 * amount. Uctuj first lets TCitanie read the year's settings and each line's VAT record and
 * advance, then walks the lines: ordinary ones go to the rule TUCT_UctovanieRiadku, those drawing
 * an advance are booked here, and both add to one list. Pohladavka and Zavazok supply what differs
 * between the sides, and a payable's entries swap md and dal. Uctuj writes nothing to the
 * database; it returns the list or throws, and leaves p at its end.
 */
#include "invoices/UCT_FakturaUctovanie.h"

#include "accounting/rules/UCT_UctovanieRiadku.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QHash>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// What posting an invoice reads beside its record, in one statement: the working
// year's parameters and shared accounts, and of each line its VAT record and the
// advance it draws.
struct TCitanie {
  QString sPodlaDodania;
  bool bCezPreddavky = false; // the residue of a drawing goes through the advances account
  int nUcet = 0, nPreddavky = 0, nPreddavkyDPH = 0, nZisky = 0, nStraty = 0, nUtvarKurz = 0, nOkruhKurz = 0;
  struct TRiadok {
    // Tells a missing VAT record from one with zero amounts, since the query gives 0 for both.
    bool bZaznamDPH = false;
    Currency nZaklad, nDPH;
    bool bZaloha = false; // the advance it draws exists
    QString sParznakZalohy;
    QDate dVystav;
  };
  QHash<int, TRiadok> aRiadky;

  // The table and column names are the program's own (TUCT_FakturaUctovanie's), never input.
  TCitanie(const TUCT_FakturaUctovanie& f, int nDoklad) {
    // The one-row table y makes a row come back even when the year has no parameters or the
    // document no lines. The year's values repeat on every row, so the first one is enough for
    // them.
    const TSYS_Result r = Work().Exec(
        QStringLiteral("SELECT l.podla_dodania, l.cerpanie_kr_ucet, s.%2, s.%3, s.%4, "
                       "s.ucet_kurz_zisky, s.ucet_kurz_straty, s.utvar_kurz, s.okruh_kurz, p.riadok, "
                       "d.cislo_subjektu IS NOT NULL, coalesce(d.zaklad, 0), coalesce(d.dph, 0), "
                       "z.cislo_subjektu IS NOT NULL, z.parznak, z.d_vystav "
                       "FROM (SELECT CAST(:rok AS integer) AS rok) y "
                       "LEFT JOIN ksz.lokal_param l ON l.rok = y.rok LEFT JOIN ksz.spolocne_ucty s ON s.rok = y.rok "
                       "LEFT JOIN %1 p ON p.cislo_subjektu = :d "
                       "LEFT JOIN ksz.suma_dph d ON d.prv_doklad = p.cislo_subjektu AND d.prv_riadok = p.riadok "
                       "LEFT JOIN ksz.zalohy z ON z.cislo_subjektu = p.zaloha")
            .arg(f.sPolozky, f.sUcet, f.sPreddavky, f.sPreddavkyDPH),
        {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}, {QStringLiteral("d"), nDoklad}});
    if (r.RowCount() == 0)
      return;
    sPodlaDodania = r.AsString(0, 0);
    bCezPreddavky = r.AsString(0, 1).trimmed().toUpper() == QLatin1String("A");
    // The targets stand in the order of the query's columns 2 to 8; a column put before or among
    // them shifts these and the line's columns from 9 on.
    int* aUcty[] = {&nUcet, &nPreddavky, &nPreddavkyDPH, &nZisky, &nStraty, &nUtvarKurz, &nOkruhKurz};
    for (int i = 0; i < 7; ++i)
      *aUcty[i] = int(r.AsInteger(0, i + 2));
    // A document without lines yields one row with a null line number, which must not be stored as
    // a line.
    for (int i = 0; i < r.RowCount(); ++i)
      if (!r.IsNull(i, 9))
        aRiadky.insert(int(r.AsInteger(i, 9)), {r.AsBoolean(i, 10), r.AsCurrency(i, 11), r.AsCurrency(i, 12),
                                                r.AsBoolean(i, 13), r.AsString(i, 14).trimmed(), r.AsDate(i, 15)});
  }
};

TUctStrana Strana(int nUcet, int nPartner = 0, const QString& sParznak = {}, int nUtvar = 0, int nOkruh = 0) {
  TUctStrana s;
  s.nUcet = nUcet;
  s.nUtvar = nUtvar;
  s.nOkruh = nOkruh;
  s.nPartner = nPartner;
  s.sParznak = sParznak;
  return s;
}

} // namespace

TUCT_FakturaUctovanie TUCT_FakturaUctovanie::Pohladavka(const QString& sUcet) {
  return {true,
          QStringLiteral("ksz.pohladavky_polozka"),
          sUcet,
          QStringLiteral("ucet_pripred"),
          QStringLiteral("ucet_pripred_dph"),
          QStringLiteral("D_VYHOTOVENIA"),
          false};
}

// A payable passes its zero lines to the posting rule too, while a receivable skips them. sUcet
// goes into the query as a column name of the shared accounts.
TUCT_FakturaUctovanie TUCT_FakturaUctovanie::Zavazok(const QString& sUcet) {
  return {false,
          QStringLiteral("ksz.zavazky_polozka"),
          sUcet,
          QStringLiteral("ucet_pospred"),
          QStringLiteral("ucet_pospred_dph"),
          QStringLiteral("D_EVIDENCIE"),
          true};
}

QString TUCT_FakturaUctovanie::UctovnyDatum(const QString& sPodlaDodania) const {
  return sPodlaDodania.trimmed().toUpper() == QLatin1String("A") ? QStringLiteral("D_DODANIA") : sInyDatum;
}

QList<TUctRiadok> TUCT_FakturaUctovanie::Uctuj(TSYS_DataSet& h, TSYS_DataSet& p) const {
  const int nDoklad = h.FieldByName("cislo_subjektu").AsInteger();
  const TCitanie rok(*this, nDoklad);
  const int nPartner = h.FieldByName("partner").AsInteger();
  const QString sParznak = h.FieldByName("parznak").AsString().trimmed();
  const QDateTime dDatum(h.FieldByName(UctovnyDatum(rok.sPodlaDodania)).AsDateTime().date(), QTime(0, 0));
  const int nUcetFaktury = h.FieldByName("ucet_faktury").AsInteger();
  // The account set on the invoice wins over the year's shared one.
  const int nUcetDokladu = nUcetFaktury > 0 ? nUcetFaktury : rok.nUcet;
  const TUctStrana doklad = Strana(nUcetDokladu, nPartner, sParznak);

  QList<TUctRiadok> aRiadky;
  // The rule adds to the same list as Pridaj, so the entries keep the order of the lines.
  TUCT_UctovanieRiadku pravidlo([&aRiadky](const TUctRiadok& r) { aRiadky << r; });
  for (p.First(); !p.Eof(); p.Next()) {
    const int nRiadok = p.FieldByName("riadok").AsInteger();
    const int nZaloha = p.FieldByName("zaloha").AsInteger();
    const int nSadzba = p.FieldByName("sadzba").AsInteger();
    const auto Pridaj = [&](const TUctStrana& md, const TUctStrana& dal, const Currency& nSuma) {
      TUctRiadok r;
      r.nDoklad = nDoklad;
      r.nRiadok = nRiadok;
      r.md = md;
      r.dal = dal;
      r.nSuma = nSuma;
      r.dDatum = dDatum;
      aRiadky << r;
    };
    // A line of a receivable's sides; a payable books it the other way round.
    const auto PridajStrany = [&](const TUctStrana& md, const TUctStrana& dal, const Currency& nSuma) {
      bPohladavka ? Pridaj(md, dal, nSuma) : Pridaj(dal, md, nSuma);
    };
    if (nZaloha <= 0) {
      if (!bNuloveRiadky && p.FieldByName("suma_r").AsCurrency() == Currency())
        continue;
      TUCT_RiadokDokladu r;
      r.nDoklad = nDoklad;
      r.nRiadok = nRiadok;
      r.sOperacia = bPohladavka ? QStringLiteral("+") : QStringLiteral("-");
      r.nKontacia = p.FieldByName("kontacia").AsInteger();
      r.nUcetDokladu = nUcetDokladu;
      r.nPartnerDokladu = r.nPartner = nPartner;
      r.sParznakDokladu = r.sParznak = sParznak;
      r.nSadzba = nSadzba;
      r.nSuma = p.FieldByName("suma_r").AsCurrency();
      r.dDatum = dDatum;
      r.nUcet = p.FieldByName("ucet").AsInteger();
      r.nUtvar = p.FieldByName("utvar").AsInteger();
      r.nOkruh = p.FieldByName("okruh").AsInteger();
      const TCitanie::TRiadok c = rok.aRiadky.value(nRiadok);
      // The VAT record has been looked up already, so a false bZaznamDPH means the line has none.
      r.bDPHNacitana = true;
      r.bZaznamDPH = c.bZaznamDPH;
      r.nZakladDPH = c.nZaklad;
      r.nDPH = c.nDPH;
      pravidlo.FUctujRiadok(r);
      continue;
    }

    // The drawing line is negative: its VAT record holds the drawn VAT negated.
    const TCitanie::TRiadok c = rok.aRiadky.value(nRiadok);
    // A line that was not among those read gets default values and fails here as well. The
    // exception ends the whole document, so the caller gets no partial list.
    if (!c.bZaloha)
      throw EKolmar(QStringLiteral("Záloha čerpaná na riadku č. %1 neexistuje !").arg(nRiadok));
    const TUctStrana preddavok = Strana(rok.nPreddavky, nPartner, c.sParznakZalohy);
    if (nSadzba > 0) {
      Currency nDPH = -c.nDPH;
      // Without a VAT record the VAT is computed from the drawn amount, turned positive, as of the
      // advance's date and not the invoice's.
      if (!c.bZaznamDPH) {
        Currency nSuma = -p.FieldByName("suma_r").AsCurrency(), nOdpocet, nSumaDokladu;
        if (!VypocetDPH(nSadzba, true, QString(), nSuma, nDPH, nOdpocet, nSumaDokladu, c.dVystav, 2, false))
          throw EAbort();
      }
      // Two entries move the VAT between the account of VAT on advances and that of the VAT code.
      // With VAT of 20 the document's account gets 20 and -20 on the same side, so its balance
      // does not change.
      if (nDPH != Currency()) {
        PridajStrany(doklad, Strana(rok.nPreddavkyDPH, nPartner, c.sParznakZalohy), nDPH);
        PridajStrany(doklad, Strana(UcetKoduDPH(nSadzba, c.dVystav), nPartner, sParznak), -nDPH);
      }
    }
    const Currency nZalSuma = p.FieldByName("zal_suma").AsCurrency();
    const Currency nRozdiel = p.FieldByName("zal_rozdiel").AsCurrency();
    // With zal_suma -100 and a residue of 0.50, going through the advances account books 100.50
    // here and then 0.50 back from it; otherwise 100 is booked here and 0.50 straight against the
    // document. Both ways the document's account moves by 100.50 and the advances account by 100.
    PridajStrany(preddavok, doklad, rok.bCezPreddavky ? -(nZalSuma - nRozdiel) : -nZalSuma);
    if (nRozdiel == Currency())
      continue;
    const TUctStrana proti = rok.bCezPreddavky ? preddavok : doklad;
    // A residue of a cent or more is a loss on a receivable and a gain on a payable.
    const bool bZisk = (nRozdiel.RoundHalfUp(2) > Currency()) != bPohladavka;
    // Pridaj is called directly because a gain stands on dal and a loss on md for both sides of
    // invoices; PridajStrany would swap them on a payable. The sign has already chosen the
    // account, so the amount is absolute.
    if (bZisk)
      Pridaj(proti, Strana(rok.nZisky, 0, {}, rok.nUtvarKurz, rok.nOkruhKurz), nRozdiel.Abs());
    else
      Pridaj(Strana(rok.nStraty, 0, {}, rok.nUtvarKurz, rok.nOkruhKurz), proti, nRozdiel.Abs());
  }
  return aRiadky;
}
