/*
 * Turns one document line into debit and credit pairs and hands each to fPridaj. FUctujRiadok
 * first settles what the line is: the paired document may change the operation, a VAT record
 * splits the amount, and a template is checked against the resulting base. Then it emits the VAT,
 * any exchange difference of a payment, and the base itself, by template lines, by one account or
 * as the refund of an advance. Values the caller has already read are taken from the line under
 * their flags; otherwise they are queried here.
 */
#include "accounting/rules/UCT_UctovanieRiadku.h"

#include "accounting/rules/UCT_VypocetDPH.h"
#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Precitane.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_UctRiadok.h"

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// Whether template nKontacia is a special one (its lines carry the amounts), and its
// lines in order: account, unit, activity, machine, amount. Kept as Precitane keeps
// rows: the lines of a document, and the documents of a run, ask once.
bool SpecialnaKontacia(int nKontacia) {
  const TSYS_Params p{{QStringLiteral("k"), nKontacia}};
  const TSYS_Result r = Precitane(QStringLiteral("kontacia:%1").arg(nKontacia), "kontacia_hlavicka", [&] {
    return Work().Exec(
        QStringLiteral("SELECT coalesce(specialna, 'N') FROM ksz.kontacia_hlavicka WHERE cislo_subjektu = :k") +
            ZamokCitania(),
        p);
  }, true);
  // A template without a header row counts as ordinary.
  return r.RowCount() > 0 && r.AsString(0, 0) == QLatin1String("A");
}

// The callers read the columns by position, and an ordinary template uses row 0 alone, so both the
// select list and ORDER BY riadok matter.
TSYS_Result RiadkyKontacie(int nKontacia) {
  return Precitane(QStringLiteral("kontacia_riadky:%1").arg(nKontacia), "kontacia_polozka", [&] {
    return Work().Exec(QStringLiteral("SELECT ucet, utvar, okruh, stroj, coalesce(suma, 0) FROM ksz.kontacia_polozka "
                                      "WHERE cislo_subjektu = :k ORDER BY riadok") +
                           ZamokCitania(),
                       {{QStringLiteral("k"), nKontacia}});
  }, true);
}


TUctStrana Strana(int nUcet, int nUtvar = 0, int nOkruh = 0, int nPartner = 0, const QString& sParznak = {},
                  int nStroj = 0) {
  return TUctStrana{
      .nUcet = nUcet, .nUtvar = nUtvar, .nOkruh = nOkruh, .nPartner = nPartner, .sParznak = sParznak, .nStroj = nStroj};
}

// The receivable side: the customer invoice classes (issued invoices and the other
// issued documents); every other paired class is a supplier's.
bool JeOdberatelska(int nTrieda) { return nTrieda == 31 || nTrieda == 34 || nTrieda == 36; }

// The dimensions exchange gains and losses of year sRok are booked with.
struct TKurzoveUcty {
  // Each construction looks up four settings, so it is done only once a difference is known to
  // exist.
  int nZisky, nStraty, nUtvar, nOkruh;
  explicit TKurzoveUcty(const QString& sRok)
      : nZisky(GetSpolocnyUcet(sRok, QStringLiteral("UCET_KURZ_ZISKY"))),
        nStraty(GetSpolocnyUcet(sRok, QStringLiteral("UCET_KURZ_STRATY"))),
        nUtvar(GetSpolocnyUcet(sRok, QStringLiteral("UTVAR_KURZ"))),
        nOkruh(GetSpolocnyUcet(sRok, QStringLiteral("OKRUH_KURZ"))) {}
  TUctStrana Zisky() const { return Strana(nZisky, nUtvar, nOkruh); }
  TUctStrana Straty() const { return Strana(nStraty, nUtvar, nOkruh); }
};

} // namespace

// True means the line may be posted: the template is ordinary, or the amounts of its lines add up
// exactly to nZaklad. Lines of 60 and 40 pass for a base of 100 and are refused for 100.01. A
// refusal is reported here with the document and line; bSpec tells the caller which kind of
// template it was.
bool TUCT_UctovanieRiadku::KontrolaKontacie(int nDoklad, int nRiadok, const Currency& nZaklad, int nKontacia,
                                            bool& bSpec) {
  try {
    if (!SpecialnaKontacia(nKontacia)) {
      bSpec = false;
      return true;
    }
    bSpec = true;
    const TSYS_Result rk = RiadkyKontacie(nKontacia);
    Currency nRozpisana;
    for (int i = 0; i < rk.RowCount(); ++i)
      nRozpisana += rk.AsCurrency(i, 4);
    if (nRozpisana != nZaklad) {
      const QString sFormat = QStringLiteral("#,##0.00");
      SYS_Error->SetFail(QStringLiteral("Doklad ") +
                         Uvodzovky(GetReferSubjektu(nDoklad) + QStringLiteral(" r. ") + QString::number(nRiadok)) +
                         QStringLiteral(" - Rozpísaná suma ") + FormatCurr(sFormat, nRozpisana) +
                         QStringLiteral(" na kontácií sa nerovná sume ") + FormatCurr(sFormat, nZaklad) +
                         QStringLiteral(" na riadku !"));
      return false;
    }
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri kontrole sumy kontácie !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// aObycajne holds the templates found ordinary within one document; another document number
// empties it, so each document looks at its templates afresh.
void TUCT_UctovanieRiadku::ZabudniPreDoklad(int nDoklad) {
  if (nDoklad == nDokladCache)
    return;
  nDokladCache = nDoklad;
  aObycajne.clear();
}

// The result is true whenever it returns; a refusal leaves as an exception. The one for a line
// with neither account nor template can come after the VAT pair has gone to fPridaj, so a caller
// must not take the pairs as complete before the return.
bool TUCT_UctovanieRiadku::FUctujRiadok(const TUCT_RiadokDokladu& r) {
  bSpec = false;
  // Must run before aObycajne is consulted below, or the findings of the previous document would
  // still count.
  ZabudniPreDoklad(r.nDoklad);
  // The shared accounts are those of the year of the line's own date, not of the working year.
  const QString sRok = QString::number(r.dDatum.date().year());
  // The document's code is read only for a refusal.
  const auto Refer = [&r] { return GetReferSubjektu(r.nDoklad); };
  const TSYS_Params pRiadok{{QStringLiteral("d"), r.nDoklad}, {QStringLiteral("r"), r.nRiadok}};
  const auto Pridaj = [&](const TUctStrana& md, const TUctStrana& dal, const Currency& nSuma) {
    TUctRiadok u;
    u.nDoklad = r.nDoklad;
    u.nRiadok = r.nRiadok;
    u.md = md;
    u.dal = dal;
    u.nSuma = nSuma;
    u.dDatum = r.dDatum;
    fPridaj(u);
  };

  // A payment of an advance invoice settles the advance, not a receivable or payable.
  QString sOperacia = r.sOperacia;
  QString sDruh;
  int nUcetParoveho = 0;
  if (r.nParovy > 0) {
    // bParovyNacitany vouches for class, account and type together; without it all three are
    // looked up by the paired document's number.
    const int nTrieda = r.bParovyNacitany ? r.nTriedaParoveho : GetTriedaSubjektu(r.nParovy);
    nUcetParoveho =
        r.bParovyNacitany ? r.nUcetParoveho : int(GetTriedaVarI(nTrieda, r.nParovy, QStringLiteral("ucet_faktury")));
    const QString sTyp =
        (r.bParovyNacitany ? r.sTypParoveho : GetTriedaVarS(nTrieda, r.nParovy, QStringLiteral("typ"))).trimmed();
    // With a paired document of type "Z", operation "I" becomes "R" and "U" becomes "Z".
    // Everything below tests the changed sOperacia, so such a line skips the exchange difference
    // and goes to an advance account.
    if (sTyp == QLatin1String("Z") && sOperacia == QLatin1String("I"))
      sOperacia = QStringLiteral("R");
    else if (sTyp == QLatin1String("Z") && sOperacia == QLatin1String("U"))
      sOperacia = QStringLiteral("Z");
    // The key for the partner's account: "O" or "D" for the side, then the type of the paired
    // document. It stays empty when nothing is paired.
    sDruh = (JeOdberatelska(nTrieda) ? QStringLiteral("O") : QStringLiteral("D")) + sTyp;
  }

  // Without a VAT record the whole amount is the base and the VAT is 0; with one, a line of 120
  // may become 100 and 20, posted as separate pairs.
  Currency nZaklad = r.nSuma;
  Currency nDph;
  // A record already looked for and not found (bZaznamDPH false) keeps these defaults without a
  // query.
  if (r.bDPHNacitana) {
    if (r.bZaznamDPH) {
      nZaklad = r.nZakladDPH;
      nDph = r.nDPH;
    }
  } else {
    const TSYS_Result rDph =
        Work().Exec(QStringLiteral("SELECT coalesce(zaklad, 0), coalesce(dph, 0) FROM ksz.suma_dph "
                                   "WHERE prv_doklad = :d AND prv_riadok = :r"),
                    pRiadok);
    if (rDph.RowCount() > 0) {
      nZaklad = rDph.AsCurrency(0, 0);
      nDph = rDph.AsCurrency(0, 1);
    }
  }

  const bool bPriamy = sOperacia == QLatin1String("+") || sOperacia == QLatin1String("-");
  // An ordinary template, once known as one, needs no second look; a special one is
  // checked against each line's base.
  if (bPriamy && r.nKontacia > 0 && !aObycajne.value(r.nKontacia)) {
    // Needs nZaklad after the VAT split, because a special template spreads the base without the
    // VAT. Nothing has been posted yet, so a refusal here leaves no pairs behind.
    if (!KontrolaKontacie(r.nDoklad, r.nRiadok, nZaklad, r.nKontacia, bSpec))
      throw EKolmar(QStringLiteral("Zaúčtovanie dokladu ") + Uvodzovky(Refer()) + QStringLiteral(" bolo prerušené !"));
    // Only ordinary templates are remembered; a special one must match the base of every line that
    // uses it.
    if (!bSpec)
      aObycajne.insert(r.nKontacia, true);
  }

  // An inflow debits the document side, anything else credits it.
  const bool bPrijem = JePrijem(sOperacia);
  const TUctStrana doklad =
      Strana(r.nUcetDokladu, r.nUtvarDokladu, r.nOkruhDokladu, r.nPartnerDokladu, r.sParznakDokladu);
  // Puts the document's side on debit for an inflow and on credit otherwise, so callers give only
  // the opposite side.
  const auto ProtiDokladu = [&](const TUctStrana& riadok, const Currency& nSuma) {
    if (bPrijem)
      Pridaj(doklad, riadok, nSuma);
    else
      Pridaj(riadok, doklad, nSuma);
  };

  if (nDph != Currency(0)) {
    ProtiDokladu(Strana(UcetKoduDPH(r.nSadzba, r.dDatum.date())), nDph);
  }

  const bool bInkaso = sOperacia == QLatin1String("I");
  const bool bUhrada = sOperacia == QLatin1String("U");
  int nUcetPartnera = 0;
  if (bInkaso || bUhrada) {
    // Found even when there is no exchange difference, as the base is booked to the same account
    // further down.
    nUcetPartnera = GetSpolocnyUcetDruhu(sRok, sDruh, sOperacia, nUcetParoveho);
    Currency nKurzRoz = r.nKurzRoz;
    if (!r.bUhradaNacitana) {
      const TSYS_Result rUhrada = Work().Exec(
          QStringLiteral("SELECT coalesce(kurz_roz, 0) FROM ksz.uhrady WHERE prv_doklad = :d AND prv_riadok = :r"),
          pRiadok);
      // A line without a payment row has no difference; the value carried in r counts only under
      // bUhradaNacitana.
      nKurzRoz = rUhrada.RowCount() > 0 ? rUhrada.AsCurrency(0, 0) : Currency();
    }
    if (nKurzRoz != Currency(0)) {
      const TKurzoveUcty kurz(sRok);
      const TUctStrana partner = Strana(nUcetPartnera, 0, 0, r.nPartner, r.sParznak);
      // The sign means opposite things on the two sides: +5 on "I" and -5 on "U" are gains, -5 on
      // "I" and +5 on "U" are losses. The pair itself carries the absolute amount, and the
      // direction is given by the order of the sides.
      const bool bZisk = (nKurzRoz > Currency(0)) == bInkaso;
      if (bZisk)
        Pridaj(partner, kurz.Zisky(), nKurzRoz.Abs());
      else
        Pridaj(kurz.Straty(), partner, nKurzRoz.Abs());
    }
  }

  // bSpec can be true only for "+" and "-" lines. The template then replaces the base posting
  // altogether, even when the line has an account of its own, and its amounts were found equal to
  // nZaklad above.
  if (bSpec) {
    const TSYS_Result rk = RiadkyKontacie(r.nKontacia);
    for (int i = 0; i < rk.RowCount(); ++i)
      ProtiDokladu(Strana(int(rk.AsInteger(i, 0)), int(rk.AsInteger(i, 1)), int(rk.AsInteger(i, 2)), r.nPartner,
                          r.sParznak, int(rk.AsInteger(i, 3))),
                   rk.AsCurrency(i, 4));
    return true;
  }

  const bool bVratenieZalohy = sOperacia == QLatin1String("S") || sOperacia == QLatin1String("T");
  if (!bVratenieZalohy) {
    // The order of the branches is the priority: the operation decides first, then the line's own
    // account, and the template only when there is none.
    TUctStrana riadok;
    if (sOperacia == QLatin1String("R"))
      riadok = Strana(GetSpolocnyUcet(sRok, QStringLiteral("UCET_PRIPRED")));
    else if (sOperacia == QLatin1String("Z"))
      riadok = Strana(GetSpolocnyUcet(sRok, QStringLiteral("UCET_POSPRED")));
    else if (sOperacia == QLatin1String("P") || sOperacia == QLatin1String("V"))
      riadok = Strana(GetSpolocnyUcet(sRok, QStringLiteral("UCET_CES")));
    else if (bInkaso || bUhrada)
      riadok = Strana(nUcetPartnera);
    else if (r.nUcet >= 1)
      riadok = Strana(r.nUcet, r.nUtvar, r.nOkruh);
    else if (r.nKontacia >= 1) {
      // An ordinary template gives its first line's account for the whole base.
      if (const TSYS_Result rk = RiadkyKontacie(r.nKontacia); rk.RowCount() > 0)
        riadok = Strana(int(rk.AsInteger(0, 0)), int(rk.AsInteger(0, 1)), int(rk.AsInteger(0, 2)), 0, {},
                        int(rk.AsInteger(0, 3)));
    } else
      throw EKolmar(QStringLiteral("Doklad ") + Uvodzovky(Refer()) + QStringLiteral(" r. ") +
                    QString::number(r.nRiadok) + QStringLiteral(" nemá vyplnenú ani kontáciu, ani účet !"));
    // Set after the choice, so that every branch carries the line's partner and pairing symbol.
    riadok.nPartner = r.nPartner;
    riadok.sParznak = r.sParznak;
    ProtiDokladu(riadok, nZaklad);
    return true;
  }

  // The refund of an advance, and the difference to the advance as it was booked.
  const bool bVratPoskytnutej = sOperacia == QLatin1String("S");
  const TUctStrana zaloha =
      Strana(GetSpolocnyUcet(sRok, bVratPoskytnutej ? QStringLiteral("UCET_POSPRED") : QStringLiteral("UCET_PRIPRED")),
             0, 0, r.nPartner, r.sParznak);
  // Unlike the side named doklad, this one takes the partner and pairing symbol of the line.
  const TUctStrana peniaze = Strana(r.nUcetDokladu, r.nUtvarDokladu, r.nOkruhDokladu, r.nPartner, r.sParznak);
  if (bVratPoskytnutej)
    Pridaj(peniaze, zaloha, nZaklad);
  else
    Pridaj(zaloha, peniaze, nZaklad);
  // The second pair brings the advance account back to the booked amount. With "S", a base of 105
  // and an advance of 100, the advance is credited 105 and debited 5 against gains, 100 in all;
  // with a base of 95 it is credited 95 and then 5 against losses.
  if (r.nZalSuma != nZaklad) {
    const TKurzoveUcty kurz(sRok);
    const bool bViac = nZaklad.RoundHalfUp(2).Abs() > r.nZalSuma.RoundHalfUp(2).Abs();
    const Currency nRozdiel = (nZaklad - r.nZalSuma).Abs();
    // More money back than the advance was booked at: a gain on a given advance, a
    // loss on a received one; less money back the other way round.
    if (bVratPoskytnutej && bViac)
      Pridaj(zaloha, kurz.Zisky(), nRozdiel);
    else if (bVratPoskytnutej)
      Pridaj(kurz.Straty(), zaloha, nRozdiel);
    else if (bViac)
      Pridaj(kurz.Straty(), zaloha, nRozdiel);
    else
      Pridaj(zaloha, kurz.Zisky(), nRozdiel);
  }
  return true;
}
