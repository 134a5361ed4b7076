/*
 * Keeps the columns of the shared posting accounts in one table, from which both the description
 * of the row and the check before a save are made. The check passes each column's value to
 * Odmietnutie and collects the refusals. Odmietnutie tests membership of the list first, then for
 * accounts the analytic code and the years of validity, and returns at the first failure.
 */
#include "accounting/config/UCT_SpolocneUctyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/navigation/SYS_Folders.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {

constexpr int nTriedaRozvrh = 16, nZlozkaRozvrh = 17;

QString Text(int nCislo) {
  return QStringLiteral("\"") + GetReferSubjektu(nCislo).trimmed() + QStringLiteral(" - ") +
         GetNazovSubjektu(nCislo).trimmed() + QStringLiteral("\"");
}

} // namespace

// Each label must end in a colon: PopisTriedy and Odmietnutie cut the last character off for
// captions and messages. The folder number also picks the checks, since nZlozkaRozvrh brings the
// account tests and any other number only the test of membership.
const QList<TUCT_SpolocneUctyZaznam::TStlpec>& TUCT_SpolocneUctyZaznam::Stlpce() {
  static const QList<TStlpec> a = {
      {"ucet_odb", "Odberatelia (vydané faktúry):", nZlozkaRozvrh},
      {"ucet_zvlpoh", "Ostatné pohľadávky:", nZlozkaRozvrh},
      {"ucet_dod", "Dodávatelia (došlé faktúry):", nZlozkaRozvrh},
      {"ucet_zvlzav", "Ostatné záväzky:", nZlozkaRozvrh},
      {"ucet_pospred", "Poskytnuté preddavky:", nZlozkaRozvrh},
      {"ucet_pripred", "Prijaté preddavky:", nZlozkaRozvrh},
      {"ucet_pospred_dph", "DPH z poskytnutých preddavkov:", nZlozkaRozvrh},
      {"ucet_pripred_dph", "DPH z prijatých preddavkov:", nZlozkaRozvrh},
      {"ucet_ces", "Peniaze na ceste:", nZlozkaRozvrh},
      {"ucet_vnuzuc", "Vnútorné zúčtovanie (zápočty):", nZlozkaRozvrh},
      {"ucet_kurz_straty", "Kurzové straty:", nZlozkaRozvrh},
      {"ucet_kurz_zisky", "Kurzové zisky:", nZlozkaRozvrh},
      {"utvar_kurz", "Útvar kurzových rozdielov:", 3},
      {"okruh_kurz", "Okruh kurzových rozdielov:", 4},
      {"kont_samo", "Kontácia samozdanenia DPH:", 18},
      {"kont_zaokr", "Kontácia zaokrúhlenia:", 18},
  };
  return a;
}

// Every column is a lookup of its list; postings name analytic accounts only, so
// the pick of an account hides the synthetic ones.
TSYS_ZaznamPopis TUCT_SpolocneUctyZaznam::PopisTriedy() {
  TSYS_ZaznamPopis popis = TSYS_ZaznamPopis::Rocny(QStringLiteral("ksz.spolocne_ucty"));
  for (const TStlpec& s : Stlpce()) {
    popis.Odkaz(QString::fromLatin1(s.sStlpec)).Popis(QString::fromUtf8(s.sPopis).chopped(1));
    // The code is tested at positions 4 to 6, so 221... is left out of the pick and 221100 is
    // offered.
    if (s.nZlozka == nZlozkaRozvrh)
      popis.Filter(QStringLiteral(" AND (SUBSTRING(subjekty.refer, 4, 3) <> '...')"));
  }
  return popis;
}

TUCT_SpolocneUctyZaznam::TUCT_SpolocneUctyZaznam() { Popis = PopisTriedy(); }

QString TUCT_SpolocneUctyZaznam::Odmietnutie(const TStlpec& s, int nCislo, int npRok) {
  // A number below 1 counts as not filled in and passes, so no column is compulsory.
  if (nCislo < 1)
    return {};
  const QString sPole = QString::fromUtf8(s.sPopis).chopped(1);
  if (s.nZlozka != nZlozkaRozvrh) {
    if (GetZlozkaSubjektu(nCislo) == s.nZlozka)
      return {};
    return sPole + QStringLiteral(": záznam ") + Text(nCislo) + QStringLiteral(" nie je v zozname \"") +
           GetNazovZlozky(s.nZlozka) + QStringLiteral("\" !");
  }
  // The folder comes first, because the code and the validity read below have a meaning only for
  // an entry of the chart.
  if (GetZlozkaSubjektu(nCislo) != nZlozkaRozvrh)
    return sPole + QStringLiteral(": účet ") + Text(nCislo) + QStringLiteral(" neexistuje v účtovnom rozvrhu !");
  if (GetReferSubjektu(nCislo).contains(QLatin1Char('.')))
    return sPole + QStringLiteral(": účet ") + Text(nCislo) +
           QStringLiteral(" nie je analytický, účtovať je možné len na analytický účet !");
  // An empty year of validity is open.
  const int nOd = int(GetTriedaVarI(nTriedaRozvrh, nCislo, QStringLiteral("platnost_od")));
  const int nDo = int(GetTriedaVarI(nTriedaRozvrh, nCislo, QStringLiteral("platnost_do")));
  // An open limit is replaced by npRok itself, so that its side cannot fail. With platnost_od 0,
  // platnost_do 2020 and the year 2021 the test is 2021 < 2021 or 2021 > 2020, and the account is
  // refused.
  if (npRok < (nOd < 1 ? npRok : nOd) || npRok > (nDo < 1 ? npRok : nDo))
    return sPole + QStringLiteral(": účet ") + Text(nCislo) + QStringLiteral(" účtovného rozvrhu pre rok ") +
           QString::number(npRok) + QStringLiteral(" nie je platný !");
  return {};
}

// Every refusal is reported, so that all show at once.
bool TUCT_SpolocneUctyZaznam::FKontrola() {
  bool bOk = true;
  try {
    for (const TStlpec& s : Stlpce()) {
      const QString sOdmietnutie =
          Odmietnutie(s, int(Hlavicka.FieldByName(s.sStlpec).AsInteger()), nRok);
      if (!sOdmietnutie.isEmpty()) {
        SYS_Error->SetFail(sOdmietnutie);
        bOk = false;
      }
    }
  } catch (...) {
    // An exception refuses the save too, since the remaining columns were not checked.
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri kontrole spoločných účtov !"),
                                ExceptionText(std::current_exception())));
    return false;
  }
  return bOk;
}
