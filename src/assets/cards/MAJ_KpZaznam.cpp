/*
 * Describes the production code record and guards its life: completing a typed item, filling a new
 * record, allowing edits, checking a save and refusing a deletion. ChybaPolozky and ChybaKodu hold
 * the format rules as static functions that return a message, empty when the value is good.
 * DoplnPolozku and FKontrola both apply ChybaPolozky with the working year, so an item is judged
 * alike while typed and when saved. Results depend on SYS_Global for the year and on the record's
 * own connection for the queries.
 */
#include "assets/cards/MAJ_KpZaznam.h"

#include "assets/cards/MAJ_SkupinaKodu.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {

const QString sChybaPolozky = QStringLiteral("Chyba pri kontrole položky, chybové hlásenie:\r\r");

// Text that is not a number gives year 0, and with it items of group 0 are refused.
int PracovnyRok() { return SYS_Global->sRok.toInt(); }

} // namespace

// The constructor and the overview both use this description, so a column changed here changes in
// both. The period is not stored with the code: the subquery reads it from the group, and it names
// the outer row as ksz.maj_kp, which must stay the table's name in the query.
TSYS_ZaznamPopis TMAJ_KpZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.maj_kp"))
      .Stlpce({QStringLiteral("kp_stary"), QStringLiteral("platnost_do")})
      .Stlpec(QStringLiteral("ochrana"))
      .Popis(QStringLiteral("Ochrana"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie))
      .Pole(QStringLiteral("refer"))
      .Popis(QStringLiteral("Kód produkcie"))
      .Stlpec(QStringLiteral("polozka"))
      .Popis(QStringLiteral("Položka"))
      .Stlpec(QStringLiteral("popis"))
      .Popis(QStringLiteral("Plný názov kódu produkcie"))
      .Stlpec(QStringLiteral("platnost_od"))
      .Popis(QStringLiteral("Platnosť od"))
      .Odkaz(QStringLiteral("odp_skupina"))
      .Vyraz(QStringLiteral("odp_skupina_doba"),
             QStringLiteral("(SELECT g.doba FROM ksz.maj_odpisove_sadzby g WHERE g.cislo_subjektu = ksz.maj_kp.odp_skupina)"))
      .Format(QStringLiteral("0"));
}

TMAJ_KpZaznam::TMAJ_KpZaznam() { Popis = PopisTriedy(); }

// Looks at the first three characters only; the fourth is left to FKontrola, because DoplnPolozku
// works from three. "0110" fails on its first character in 2019 and passes in 2020; "15" passes
// the first test and fails the second for its length.
QString TMAJ_KpZaznam::ChybaPolozky(const QString& sPolozka, int nRok, bool* pPrvy) {
  if (pPrvy)
    *pPrvy = true;
  // An empty item has no character 0 to read, so a null character stands in; it matches no group
  // and ends as a fault of the first character.
  const QChar c = sPolozka.isEmpty() ? QChar() : sPolozka.at(0);
  // Groups 1 to 3 have items of production codes; group 0 came with the tax act of 2020.
  const bool bPrvyDobry = (c >= QLatin1Char('1') && c <= QLatin1Char('3')) || (c == QLatin1Char('0') && nRok >= 2020);
  if (!bPrvyDobry)
    return QStringLiteral("Chybný prvý znak položky !");
  if (pPrvy)
    *pPrvy = false;
  if (sPolozka.size() < 3 || !sPolozka.at(1).isDigit() || !sPolozka.at(2).isDigit())
    return QStringLiteral("Chybný druhý znak položky !");
  return {};
}

// Expects a trimmed code. "25.621" has six characters and is still refused for its dot.
QString TMAJ_KpZaznam::ChybaKodu(const QString& sKod) {
  if (sKod.size() != 6 || sKod.contains(QLatin1Char('.')))
    return QStringLiteral("Kód produkcie nie je úplný !");
  return {};
}

bool TMAJ_KpZaznam::DoplnPolozku() {
  const QString sPolozka = Polozka();
  bool bPrvy = false;
  const QString sChyba = ChybaPolozky(sPolozka, PracovnyRok(), &bPrvy);
  if (!sChyba.isEmpty()) {
    // An item that is already empty is not written again.
    if (!sPolozka.isEmpty())
      Pole("polozka").SetAsString(QString());
    SYS_Error->SetFail(sChyba);
    return false;
  }
  const QString sPredpona = sPolozka.left(3);
  try {
    TSYS_Connection& c = *Hlavicka.Connection();
    // The highest item of the prefix comes first, and among equal items the one with the highest
    // number, so one row is enough.
    const TSYS_Result r = c.Exec(QStringLiteral("SELECT k.polozka, s.refer FROM ksz.maj_kp k "
                                                "JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                                                "WHERE left(k.polozka, 3) = :predpona ORDER BY k.polozka DESC, "
                                                "k.cislo_subjektu DESC LIMIT 1"),
                                 {{QStringLiteral("predpona"), sPredpona}});
    if (r.RowCount() > 0) {
      // Padding to four digits keeps the leading zero that toInt drops: after "0112" the number is
      // 113 and the item "0113".
      const int nDalsia = r.AsString(0, 0).trimmed().toInt() + 1;
      Pole("polozka").SetAsString(QStringLiteral("%1").arg(nDalsia, 4, 10, QLatin1Char('0')));
      // Only four characters of the code are copied, so ChybaKodu refuses a save until the user
      // completes it to six.
      Pole("refer").SetAsString(r.AsString(0, 1).trimmed().left(4));
    } else {
      Pole("polozka").SetAsString(sPredpona + QLatin1Char('0'));
      Pole("refer").SetAsString(QString());
    }
    // A group is found by its code, which equals the item's first digit; the join leaves out
    // subjects that are not depreciation groups.
    const QVariant vSkupina = c.Value(QStringLiteral("SELECT s.cislo_subjektu FROM ksz.subjekty s "
                                                     "JOIN ksz.maj_odpisove_sadzby g USING (cislo_subjektu) "
                                                     "WHERE rtrim(s.refer) = :refer ORDER BY s.cislo_subjektu LIMIT 1"),
                                      {{QStringLiteral("refer"), sPredpona.left(1)}});
    // When no group is found, 0 goes into the link and the period shown beside it is cleared.
    const int nSkupina = vSkupina.isValid() ? vSkupina.toInt() : 0;
    SetOdkaz(Hlavicka, QStringLiteral("odp_skupina"), nSkupina);
    NastavDobuSkupiny(Hlavicka, nSkupina);
  } catch (...) {
    SYS_Error->SetFail(sChybaPolozky + ExceptionText(std::current_exception()));
    return false;
  }
  return true;
}

bool TMAJ_KpZaznam::FAfterReset() {
  // A code is the classification's own, typed or completed from the item, never numbered.
  Pole("refer").SetAsString(QString());
  // Validity starts in the working year, and "N" leaves the new code open to deletion in
  // FBeforeDelete.
  Pole("platnost_od").SetAsInteger(PracovnyRok());
  Pole("ochrana").SetAsString(QStringLiteral("N"));
  return true;
}

bool TMAJ_KpZaznam::FCanEdit(bool bPolozka) {
  (void)bPolozka;
  // "1120" is locked and "1121" is not. An item shorter than four characters gives an empty text
  // here, so an unfinished record stays editable.
  if (Polozka().mid(3, 1) != QLatin1String("0"))
    return true;
  sCanEditMessage = QStringLiteral("Záznam nie je možné meniť !");
  return false;
}

// The tests stop at the first fault, and the item is checked before the query so that only a
// well-formed one is looked up. Each refusal names the field it belongs to.
bool TMAJ_KpZaznam::FKontrola() {
  const QString sPolozka = Polozka();
  const int nRok = PracovnyRok();
  QString sChyba = ChybaPolozky(sPolozka, nRok);
  if (sChyba.isEmpty() && sPolozka.size() < 4)
    sChyba = QStringLiteral("Položka nie je úplná !");
  if (!sChyba.isEmpty())
    return Odmietni(sChyba, QStringLiteral("polozka"));
  try {
    // An item may repeat as long as the other record is not valid in the working year: in 2024 one
    // valid 2010 to 2019 does not clash, one from 2015 with a null end does. The number condition
    // keeps a record from clashing with itself.
    const bool bExistuje =
        Hlavicka.Connection()
            ->Exec(QStringLiteral("SELECT 1 FROM ksz.maj_kp k WHERE k.polozka = :polozka AND k.cislo_subjektu <> :cs "
                                  "AND coalesce(k.platnost_od, 1990) <= :rok AND coalesce(k.platnost_do, 2050) >= :rok"),
                   {{QStringLiteral("polozka"), sPolozka}, {QStringLiteral("cs"), nCislo_subjektu},
                    {QStringLiteral("rok"), nRok}})
            .RowCount() > 0;
    if (bExistuje)
      return Odmietni(QStringLiteral("Položka už existuje !"), QStringLiteral("polozka"));
  } catch (...) {
    return Odmietni(sChybaPolozky + ExceptionText(std::current_exception()), QStringLiteral("polozka"));
  }
  sChyba = ChybaKodu(Pole("refer").AsString().trimmed());
  return sChyba.isEmpty() || Odmietni(sChyba, QStringLiteral("refer"));
}

// Reads the protection by record number, not from the loaded fields. A value other than "A", an
// empty one included, allows the deletion.
bool TMAJ_KpZaznam::FBeforeDelete(int nCislo) {
  if (GetTriedaVarS(nTrieda, nCislo, QStringLiteral("ochrana")).trimmed() != QLatin1String("A"))
    return true;
  SYS_Error->SetFail(QStringLiteral("Chyba pri vymazaní záznamu č. %1 !").arg(GetReferSubjektu(nCislo).trimmed()) +
                     QStringLiteral("\r\rChybové hlásenie:\rZáznam nie je povolené vymazať !"));
  return false;
}

KOLMAR_REGISTER_ZAZNAM(TMAJ_KpForm, TMAJ_KpZaznam);
