/*
 * Splits an amount into base, VAT and deductible VAT, and supplies the code lists, SQL conditions
 * and rates this needs. VypocetDPH ties it together: it takes the rate valid on the date from the
 * rows of the VAT code, the deduction coefficient from the deduction code, and hands both to
 * RozpocitajDPH, which only calculates. The rate and account lookups share the same rows, read
 * through Precitane, but choose among them differently. Validity is tested once in SQL and once in
 * C++, and the two tests must stay in step.
 */
#include "accounting/rules/UCT_VypocetDPH.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Precitane.h"

#include <QHash>

namespace {

// Used for intermediate results kept to four decimals; the final amounts are rounded half up to
// nDec.
constexpr auto Even = Currency::TRound::HalfEven;

// a × b ÷ 100 to four decimals.
Currency Percento(const Currency& a, const Currency& b) { return Currency::MultiplyDivide(a, b, Currency(100), 4, Even); }

} // namespace

const TSYS_ComboColumn& KodyOdpoctu20() {
  static const TSYS_ComboColumn kody{{{QStringLiteral("1"), QStringLiteral("1 - plný odpočet DPH")},
                                      {QStringLiteral("2"), QStringLiteral("2 - bez odpočtu DPH")},
                                      {QStringLiteral("3"), QStringLiteral("3 - odpočet DPH koeficientom")}}};
  return kody;
}

const TSYS_ComboColumn& KodyOdpoctu49() {
  const auto k = [](const char* sKod, const char* sText) {
    return TSYS_ComboItem{QString::fromLatin1(sKod), QString::fromUtf8(sText)};
  };
  static const TSYS_ComboColumn kody{{k("1", "(1) - s možnosťou odpočítania dane podľa §49 ods. 2"),
                                      k("2", "(2) - bez možnosti odpočítania dane podľa §49 ods. 3"),
                                      k("3", "(3) - s povinnosťou použiť koeficient podľa §49 ods. 4")}};
  return kody;
}

// Validity follows from the list having a text for the code, so a code added to KodyOdpoctu20 is
// accepted here as well.
bool JePlatnyKod20(const QString& sOds) { return !KodyOdpoctu20().Text(sOds).isEmpty(); }

QString PopisKodKV(const QString& sKod) {
  static const QHash<QString, QString> aPopisy = {
      {QStringLiteral("XX"), QStringLiteral("Nezaradený")},
      {QStringLiteral("A1"),
       QStringLiteral("A.1. - Údaje z vyhotovenej faktúry o dodaní tovarov a služieb, ktorú bol platiteľ dane povinný "
                      "vyhotoviť podľa § 71 až 75 zákona, pri ktorých je osobou povinnou platiť daň (okrem "
                      "zjednodušenej faktúry a faktúry o dodaní plnení oslobodených od dane)")},
      {QStringLiteral("A2"),
       QStringLiteral("A.2. - Údaje z vyhotovenej faktúry o dodaní tovarov, ktorú bol platiteľ dane povinný "
                      "vyhotoviť podľa § 71 až 75 zákona, pri ktorých je osobou povinnou platiť daň príjemca plnenia "
                      "podľa § 69 ods. 12 písm. f) až i) zákona")},
      {QStringLiteral("B1"),
       QStringLiteral("B.1. - Údaje z prijatej faktúry, pri ktorej je osobou povinnou platiť daň príjemca plnenia "
                      "podľa § 69 ods. 2, 3, 6, 7 a 9 až 12 zákona (okrem faktúry o dodaní plnení oslobodených od "
                      "dane)")},
      {QStringLiteral("B2"),
       QStringLiteral("B.2. - Údaje z prijatej faktúry, z ktorej príjemca plnenia uplatňuje odpočítanie dane a ktorú "
                      "vyhotovil platiteľ dane, ktorý je osobou povinnou platiť daň podľa § 69 ods. 1 zákona")},
      {QStringLiteral("B3"),
       QStringLiteral("B.3. - Údaje zo všetkých prijatých zjednodušených faktúr podľa § 74 ods. 3 písm. a) až c) "
                      "zákona, z ktorých príjemca plnenia uplatňuje odpočítanie dane")},
      {QStringLiteral("C1"), QStringLiteral("C.1. - Údaje z vyhotovenej opravnej faktúry")},
      {QStringLiteral("C2"), QStringLiteral("C.2. - Údaje z prijatej opravnej faktúry")},
      {QStringLiteral("D1"),
       QStringLiteral("D.1. - Údaje o obratoch evidovaných všetkými elektronickými registračnými pokladnicami")},
      {QStringLiteral("D2"), QStringLiteral("D.2. - Údaje o dodaní tovarov a služieb, ktoré sa neevidujú "
                                            "elektronickou registračnou pokladnicou")},
  };
  // An unknown code gives an empty text.
  return aPopisy.value(sKod);
}

// With neither flag set, nSuma is the base and VAT is worked out on top: 100 at 20 % gives VAT 20,
// and a coefficient of 0.5 makes 10 deductible. With either flag nSuma already contains the VAT,
// which is taken out of it: 120 at 20 % gives base 100 and VAT 20.
TSumyDPH RozpocitajDPH(const Currency& nSuma, const Currency& nSadzbaPct, const Currency& k, bool bSDPH,
                       bool bZoSumyCelkom, int nDec) {
  TSumyDPH r;
  if (!bSDPH && !bZoSumyCelkom) {
    const Currency nVAT = Percento(nSuma, nSadzbaPct);
    r.nSuma = nSuma;
    // Rounding only the stored value keeps nVAT exact for the deduction. A base of 0.12 at 20 %
    // has VAT 0.024, and with coefficient 0.65 the deduction is 0.0156, so 0.02; from the rounded
    // 0.02 it would be 0.013, so 0.01.
    r.nDPH = nVAT.RoundHalfUp(nDec);
    // The deductible part comes from the unrounded VAT.
    r.nDPHOdpocet = (nVAT * k).RoundHalfUp(nDec);
    r.nSumaDokladu = nSuma;
    return r;
  }
  // One hundredth of the base first, then the base rounded, then its VAT.
  const Currency q = Currency::Divide(nSuma, Currency(100) + nSadzbaPct, 4, Even);
  // For 10.00 at 20 % and two decimals, q is 0.0833, b is 8.33 and the VAT 1.666 becomes 1.67.
  const Currency b = (q * 100).RoundHalfUp(nDec);
  const Currency nVAT = Percento(b, nSadzbaPct).RoundHalfUp(nDec);
  // The base is what remains after the VAT, not b, so that base and VAT add up to the given amount
  // exactly. For 0.03 at 20 %, q is 0.0002, b is 0.02 and the VAT 0.00, so the base must be 0.03.
  r.nSuma = nSuma - nVAT;
  r.nDPH = nVAT;
  // Here from the rounded VAT.
  r.nDPHOdpocet = (nVAT * k).RoundHalfUp(nDec);
  // With bSDPH the document amount is the amount passed in; with bZoSumyCelkom alone it is the
  // base without VAT.
  r.nSumaDokladu = bSDPH ? r.nSuma + r.nDPH : r.nSuma;
  return r;
}

Currency KoeficientOdpoctu(const QString& sOds) {
  if (sOds.isEmpty() || sOds == QLatin1String("1"))
    return Currency(1);
  // Code 2 and any unknown code deduct nothing; only code 3 goes on to the working year's
  // coefficient.
  if (sOds != QLatin1String("3"))
    return Currency();
  // The setting may be written with a decimal comma, which is turned into a point before
  // conversion. A blank setting counts as 0, so nothing is deducted.
  QString sKoef = SYS_Global->GetLokalVar(SYS_Global->srKoeficient).trimmed();
  sKoef.replace(QLatin1Char(','), QLatin1Char('.'));
  if (sKoef.isEmpty())
    return Currency();
  return Currency(QStringView(sKoef));
}

// Both bounds are inclusive and a missing end means open-ended. sDatum is inserted as SQL text,
// twice, so it has to be an expression such as a parameter with its colon, not a date value.
QString PlatnyRiadokKoduDPH(const QString& sRiadok, const QString& sDatum) {
  const QString r = sRiadok.isEmpty() ? QString() : sRiadok + QLatin1Char('.');
  return QStringLiteral("%1platnost_od <= %2 AND (%1platnost_do IS NULL OR %1platnost_do >= %2)").arg(r, sDatum);
}

// sStrana and sDatum are parameter names without the colon, which the caller must bind. The text
// starts with AND and refers to subjekty, so it only fits behind an existing condition of a query
// over that table.
QString PonukaKodovDPH(const QString& sStrana, const QString& sDatum) {
  return QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kody_dph_hlavicka k WHERE k.cislo_subjektu = "
                        "subjekty.cislo_subjektu AND k.strana = :%1 AND EXISTS (SELECT 1 FROM ksz.kody_dph_polozka p "
                        "WHERE p.cislo_subjektu = k.cislo_subjektu AND %2))")
      .arg(sStrana, PlatnyRiadokKoduDPH(QStringLiteral("p"), QLatin1Char(':') + sDatum));
}

namespace {

// The rows of VAT code nSadzba, each its validity, rate and account, in the order of
// their validity and line. The lines of a document ask for the rate and account of
// few codes on few dates: all rows of a code are read once per save, and once per
// posting run, whatever the date of the document that asks.
TSYS_Result RiadkyKoduDPH(int nSadzba) {
  return Precitane(QStringLiteral("kod_dph:%1").arg(nSadzba), "kody_dph_polozka", [&] {
    const TSYS_Connection::TRead r = CitanieKoduDPH(nSadzba);
    return SYS_ConnectionForm->SQLConnect.Exec(r);
  }, true);
}

// Row i of r is valid on dDatum, as PlatnyRiadokKoduDPH says in SQL.
bool PlatnyNa(const TSYS_Result& r, int i, const QDate& dDatum) {
  // A row without a start date is never valid, just as the SQL comparison with NULL does not hold.
  return !r.IsNull(i, 0) && r.AsDate(i, 0) <= dDatum && (r.IsNull(i, 1) || r.AsDate(i, 1) >= dDatum);
}

} // namespace

// The rate of the code's row valid on the date that became valid first (then the
// lowest line).
Currency SadzbaKoduDPH(int nSadzba, const QDate& dDatum) {
  // The first match is the earliest only because CitanieKoduDPH orders by platnost_od and riadok.
  // With no valid row the rate is 0, so no VAT is calculated and no error is raised.
  const TSYS_Result r = RiadkyKoduDPH(nSadzba);
  for (int i = 0; i < r.RowCount(); ++i)
    if (PlatnyNa(r, i, dDatum))
      return r.AsCurrency(i, 2);
  return Currency();
}

// The account of the code's lowest line valid on the date.
int UcetKoduDPH(int nSadzba, const QDate& dDatum) {
  const TSYS_Result r = RiadkyKoduDPH(nSadzba);
  int nNajnizsi = -1;
  for (int i = 0; i < r.RowCount(); ++i)
    if (PlatnyNa(r, i, dDatum) && (nNajnizsi < 0 || r.AsInteger(i, 4) < r.AsInteger(nNajnizsi, 4)))
      nNajnizsi = i;
  // 0 stands both for no valid row and for a valid row without an account.
  return nNajnizsi < 0 || r.IsNull(nNajnizsi, 3) ? 0 : int(r.AsInteger(nNajnizsi, 3));
}

// nSuma is input and output: it enters as the amount to split and leaves as the base. Results are
// first gathered in r, so when the lookup or the calculation raises, the caller's four amounts
// keep their values.
bool VypocetDPH(int nSadzba, bool bSDPH, const QString& sOds, Currency& nSuma, Currency& nDPH, Currency& nDPHOdpocet,
                Currency& nSumaDokladu, const QDate& dDatum, int nDec, bool bZoSumyCelkom) {
  try {
    const TSumyDPH r =
        RozpocitajDPH(nSuma, SadzbaKoduDPH(nSadzba, dDatum), KoeficientOdpoctu(sOds), bSDPH, bZoSumyCelkom, nDec);
    nSuma = r.nSuma;
    nDPH = r.nDPH;
    nDPHOdpocet = r.nDPHOdpocet;
    nSumaDokladu = r.nSumaDokladu;
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri výpočte sumy DPH !"), ExceptionText(std::current_exception())));
    return false;
  }
}

// ---- the rows of a VAT code asked in a save's first trip

TSYS_Connection::TRead CitanieKoduDPH(int nSadzba) {
  // The readers above address these columns by position (0 start, 1 end, 2 rate, 3 account, 4
  // line), so their order must not change without them.
  return {QStringLiteral("SELECT platnost_od, platnost_do, sadzba, ucet, riadok FROM ksz.kody_dph_polozka "
                         "WHERE cislo_subjektu = :sadzba ORDER BY platnost_od, riadok") +
              ZamokCitania(),
          {{QStringLiteral("sadzba"), nSadzba}},
          {},
          {}};
}
