/*
 * Runs the protected payroll code lists through the same checks, driven by one table of lists. The
 * fixture saves rows through each class's form and then checks the result by SQL, so what the
 * database holds is judged apart from what the form shows. The table-driven test covers delivered
 * rows, deletion and the overview; the others cover required fields, the defaults of a new row,
 * and keyboard editing of a protected row and a new one. Class numbers double as folder numbers
 * throughout, which is why a single number is passed for both.
 */
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Decodes as UTF-8 because the compared messages and names contain Slovak diacritics.
QString S(const char* s) { return QString::fromUtf8(s); }

// One protected payroll list: its class (and folder), its table, the codes it is
// delivered with, and its own column with a value a new row must or may have ("":
// none).
struct TZoznam {
  int nTrieda;
  // sDodane must be in ascending order, joined by commas without spaces, because it is compared as
  // a whole with an ordered string_agg. sTabulka and sStlpec are pasted into the SQL text as
  // identifiers, while sHodnota is also the text expected back from the database.
  const char *sTabulka, *sDodane, *sStlpec, *sHodnota;
};

const TZoznam aZoznamy[] = {
    {900, "ksz.mzd_rodinny_stav", "", "pohlavie", "Z"},
    {901, "ksz.mzd_stat", "", "kod", "703"},
    {913, "ksz.mzd_druh_ppv", "001,002,003,004,005", "", ""},
    {914, "ksz.mzd_profesia", "", "druh_prace", "2411001"},
    {915, "ksz.mzd_zrusenie_ppv", "", "", ""},
    {916, "ksz.mzd_invalidita", "001,003,009", "", ""},
    {917, "ksz.mzd_sposob_vypl", "001,002", "", ""},
    {919, "ksz.mzd_vyplatne_miesto", "001", "", ""},
    {928, "ksz.mzd_typ_zrazky", "001,002,003,004,005,006", "oznac", "K"},
};

class MZD_ChranenyZoznam : public ::testing::Test {
protected:
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return t.owner.Value(sSql, params); }
  // A new record saved through the class's form with its fields aPolia; its number,
  // 0 when refused.
  int Uloz(int nTrieda, const QList<std::pair<QString, QString>>& aPolia) {
    // FReset comes before the fields are set because it starts the new record they belong to. The
    // form lives only for this call, so callers get just the number.
    std::unique_ptr<TSYS_SubjektForm> p;
    EXPECT_TRUE(CreateTriedaForm(nTrieda, p));
    EXPECT_TRUE(p->FReset(nTrieda));
    for (const auto& [sPole, sHodnota] : aPolia)
      p->Hlavicka.FieldByName(sPole).SetAsString(sHodnota);
    // A refused save gives 0, so callers expecting success test for a number above 0 and those
    // expecting refusal test for 0 itself.
    return p->FUpdate(true) ? p->nCislo_subjektu : 0;
  }
  QList<std::pair<QString, QString>> Polia(const TZoznam& z, const QString& sRefer, const QString& sNazov) {
    QList<std::pair<QString, QString>> a{{S("refer"), sRefer}, {S("nazov"), sNazov}};
    // Tests the first character, so a list without its own column gets only refer and nazov.
    if (*z.sStlpec)
      a << std::pair{S(z.sStlpec), S(z.sHodnota)};
    return a;
  }
  // The folder is part of the key because codes repeat between lists: "001" exists in 913 as well
  // as in 928. When no row matches, the empty value converts to 0.
  int Dodany(int nZlozka, const char* sRefer) {
    return Owner(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = :z AND refer = :r"),
                 {{S("z"), nZlozka}, {S("r"), S(sRefer)}})
        .toInt();
  }
  // The framework builds a new fixture for each test, but the loops inside one test share this
  // session, so messages pile up until they are cleared.
  TClientSession t;
};

} // namespace

// Every list comes with its class, folder and menu node and with its protected
// rows, which are not deleted; a clerk's own row is saved unprotected with its own
// column, listed and deleted.
TEST_F(MZD_ChranenyZoznam, DeliveredRowsAreProtectedOwnRowsAreNot) {
  for (const TZoznam& z : aZoznamy) {
    SCOPED_TRACE(z.nTrieda);
    const TSYS_Params key{{S("z"), z.nTrieda}};
    // Exactly 1 is expected: a missing folder or menu node gives 0, and a second matching node
    // would give 2.
    EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.zlozky z JOIN ksz.strom s ON s.zlozka = z.cislo_zlozky AND s.modul = 5 "
                      "AND s.typ = 1 WHERE z.cislo_zlozky = :z AND z.trieda = :z AND z.jednoznacna_referencia = 'A'"),
                    key)
                  .toInt(),
              1);
    // The table name goes in through arg because SQL parameters can stand only for values. Without
    // protected rows string_agg gives NULL, which toString turns into an empty text.
    EXPECT_EQ(Owner(S("SELECT string_agg(s.refer, ',' ORDER BY s.refer) FROM ksz.subjekty s JOIN %1 t "
                      "ON t.cislo_subjektu = s.cislo_subjektu WHERE s.zlozka = :z AND t.ochrana = 'A'")
                        .arg(S(z.sTabulka)),
                    key)
                  .toString(),
              S(z.sDodane));
    if (*z.sDodane) {
      // "001" occurs in every non-empty list of delivered codes above, so it serves for all of
      // them.
      const int nDodany = Dodany(z.nTrieda, "001");
      t.prompter.aMessages.clear();
      EXPECT_FALSE(DeleteSubjekt(nDodany));
      EXPECT_TRUE(t.Messages().contains(S("Záznam č. 001 je systémový, vymazanie nie je povolené !")))
          << t.Messages().toStdString();
      // The code can still be read, which shows that the refused deletion left the row in place.
      EXPECT_EQ(GetReferSubjektu(nDodany), QStringLiteral("001"));
    }

    // "801" is in none of the delivered lists, so it cannot collide with a protected row.
    const int nVlastny = Uloz(z.nTrieda, Polia(z, S("801"), S("Vlastný")));
    ASSERT_GT(nVlastny, 0) << t.Messages().toStdString();
    // Lists without their own column select the literal '-' instead, so one query serves all: 928
    // yields "NK", 913 yields "N-".
    const QString sStlpec = *z.sStlpec ? S(z.sStlpec) : S("'-'");
    EXPECT_EQ(Owner(S("SELECT ochrana || %1 FROM %2 WHERE cislo_subjektu = :c").arg(sStlpec, S(z.sTabulka)),
                    {{S("c"), nVlastny}})
                  .toString(),
              S("N") + (*z.sStlpec ? S(z.sHodnota) : S("-")));
    // The overview is told its folder and class before FRetrieve loads the rows; the new row must
    // then be found by its code.
    const std::unique_ptr<TSYS_PrehladGridForm> pPrehlad = CreatePrehladTriedy(z.nTrieda);
    pPrehlad->nZlozkaG = z.nTrieda;
    pPrehlad->nTriedaG = z.nTrieda;
    ASSERT_TRUE(pPrehlad->FRetrieve(QString(), false)) << t.Messages().toStdString();
    EXPECT_TRUE(pPrehlad->Hlavicka.Locate(S("refer"), S("801")));
    ASSERT_TRUE(DeleteSubjekt(nVlastny)) << t.Messages().toStdString();
    // Counts in the list's own table, to show that the deletion reached it as well.
    EXPECT_EQ(Owner(S("SELECT count(*) FROM %1 WHERE cislo_subjektu = :c").arg(S(z.sTabulka)), {{S("c"), nVlastny}})
                  .toInt(),
              0);
  }
}

// The code, then the name, then (marital status, deduction type) the list's own
// column must be filled, blanks counting as empty; nothing is written meanwhile.
TEST_F(MZD_ChranenyZoznam, RequiredFieldsInOrder) {
  struct TPripad {
    int nTrieda;
    const char *sRefer, *sNazov, *sStlpec, *sHodnota, *sSprava;
  };
  // Rows with two empty fields pin the order of the checks: 900 with neither code nor pohlavie
  // must report the code, and 928 with neither name nor oznac must report the name. The values of
  // blanks, such as "  " for a name, must be refused like empty ones.
  const TPripad aPripady[] = {
      {913, "", "Iný", "", "", "Kód je povinný údaj !"},
      {913, "811", "  ", "", "", "Názov je povinný údaj !"},
      {901, "", "", "kod", "703", "Kód je povinný údaj !"},
      {900, "811", "Vdova", "pohlavie", "", "Pohlavie je povinný údaj !"},
      {900, "", "", "pohlavie", "", "Kód je povinný údaj !"},
      {928, "811", "Splátka", "oznac", " ", "Označenie je povinný údaj !"},
      {928, "811", "", "oznac", "", "Názov je povinný údaj !"},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(std::to_string(k.nTrieda) + " '" + k.sRefer + "' '" + k.sNazov + "'");
    // Needed because the first message is compared below; without it a later case would see the
    // message of an earlier one.
    t.prompter.aMessages.clear();
    QList<std::pair<QString, QString>> a{{S("refer"), S(k.sRefer)}, {S("nazov"), S(k.sNazov)}};
    if (*k.sStlpec)
      a << std::pair{S(k.sStlpec), S(k.sHodnota)};
    EXPECT_EQ(Uloz(k.nTrieda, a), 0);
    EXPECT_EQ(t.MessageTexts().value(0), S(k.sSprava)) << t.Messages().toStdString();
    EXPECT_EQ(Owner(S("SELECT count(*) FROM ksz.subjekty WHERE zlozka = :z AND refer = '811'"), {{S("z"), k.nTrieda}})
                  .toInt(),
              0);
  }
}

// A new marital status starts as a man's, unprotected.
TEST_F(MZD_ChranenyZoznam, NewMaritalStatusStartsAsAMans) {
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(900, p));
  ASSERT_TRUE(p->FReset(900));
  // Joined into one text so that both defaults are checked at once: M for pohlavie, N for ochrana.
  // Nothing is saved here, so the values come from FReset.
  EXPECT_EQ(p->Hlavicka.FieldByName(S("pohlavie")).AsString() + p->Hlavicka.FieldByName(S("ochrana")).AsString(),
            S("MN"));
}

// A protected deduction type shown in its form keeps its code and designation out
// of reach; the clerk renames it, saves with Alt+U, and its code stays. A new one
// takes a code typed.
TEST_F(MZD_ChranenyZoznam, ProtectedRowKeepsItsCodeTheNameChanges) {
  const int nPoistenie = Dodany(928, "001");
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(928, p));
  ASSERT_TRUE(p->FRetrieve(nPoistenie));
  p->resize(600, 300);
  ASSERT_TRUE(TKlavesnica::Zobraz(*p));
  // The edit is looked up by its object name, which here equals the column name; findChild gives
  // null if no such edit exists.
  auto* pOznac = p->tsMain->findChild<TSYS_DBEdit*>(S("oznac"));
  ASSERT_NE(pOznac, nullptr);
  EXPECT_TRUE(p->DBRefer->isReadOnly());
  EXPECT_TRUE(pOznac->isReadOnly());
  EXPECT_FALSE(p->DBNazov->isReadOnly());
  EXPECT_TRUE(p->grab().save(QDir::temp().filePath(S("kolmarx-typ-zrazky.png"))));
  TKlavesnica::Napis(p->DBNazov, S("Životné poistenie"), TKlavesnica::TOdchod::Tab);
  TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << t.Messages().toStdString();
  // The expected ending "PA" is the unchanged designation P followed by the protection flag A, so
  // the rename must have touched neither.
  EXPECT_EQ(Owner(S("SELECT s.refer || ' ' || s.nazov || ' ' || t.oznac || t.ochrana FROM ksz.subjekty s "
                    "JOIN ksz.mzd_typ_zrazky t USING (cislo_subjektu) WHERE s.cislo_subjektu = :c"),
                  {{S("c"), nPoistenie}})
                .toString(),
            S("001 Životné poistenie PA"));

  // The same form goes on to a new record, which shows that the read-only state follows the
  // current record and is lifted again after a protected one.
  TKlavesnica::Skratka(p.get(), Qt::Key_N, Qt::AltModifier);
  ASSERT_EQ(p->Hlavicka.State(), TDataSetState::Insert);
  EXPECT_FALSE(p->DBRefer->isReadOnly());
  EXPECT_FALSE(pOznac->isReadOnly());
  TKlavesnica::Napis(p->DBRefer, S("812"), TKlavesnica::TOdchod::Enter);
  TKlavesnica::Napis(p->DBNazov, S("Splátka nájmu"), TKlavesnica::TOdchod::Enter);
  TKlavesnica::Napis(pOznac, S("R"), TKlavesnica::TOdchod::Enter);
  TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << t.Messages().toStdString();
  // Looked up by folder and typed code, so it also proves that "812" was stored; "RN" is the typed
  // designation R and the flag N of an unprotected row.
  EXPECT_EQ(Owner(S("SELECT t.oznac || t.ochrana FROM ksz.subjekty s JOIN ksz.mzd_typ_zrazky t USING (cislo_subjektu) "
                    "WHERE s.zlozka = 928 AND s.refer = '812'"))
                .toString(),
            S("RN"));
  p->hide();
}
