/*
 * Checks how an employee of class 902 is created, refused, edited, typed into the form and listed,
 * together with the companion records that his first save creates in other payroll classes. Each
 * test that needs a database builds its own TMzdy, which opens year 2026 in a chosen payroll
 * month. Uloz then saves the field list from Jana, altered where a case needs it, and Pridruzene
 * and Pocet read the result straight from the tables instead of through the record classes. A test
 * comparing with sPridruzene must keep the default month 3, because three of the companions carry
 * that month.
 */
#include "payroll/employees/MZD_ZakladneZaznam.h"
#include "payroll/employees/MZD_ZakladnePrehlad.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Literals are read as UTF-8, so the Slovak letters in field values and expected messages compare
// correctly.
QString S(const char* s) { return QString::fromUtf8(s); }

// A firm in payroll month nMesiac of 2026.
struct TMzdy {
  // Month 13 stands for a year whose payroll is closed. The tests get a closed year through this
  // value alone, since the uzavrety flag below stays 'N' for them too.
  explicit TMzdy(const char* sMesiac = "3") {
    // Plain inserts without ON CONFLICT: the session must start with no 2026 row in either table
    // that would clash.
    s.owner.Exec(S("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N')"));
    s.owner.Exec(S("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, :m)"), {{S("m"), S(sMesiac)}});
  }
  TClientSession s;
};

using TPolia = QList<std::pair<QString, QVariant>>;

// Jana Nováková, born 7 November 1988, with the birth number 886107/1021.
TPolia Jana() {
  // The first name must stay at index 0, because the list test replaces it by position. The birth
  // number belongs to the date and sex: a woman's month is raised by 50, so November gives 61 and
  // the first half 886107. The whole number 8861071021 divides by 11 without remainder, which is
  // what makes it valid.
  return {{S("meno"), S("Jana")},          {S("priezvisko"), S("Nováková")}, {S("titul"), S("Ing.")},
          {S("pohlavie"), S("Z")},         {S("datum_nar"), QDate(1988, 11, 7)}, {S("rodne1"), S("886107")},
          {S("rodne2"), S("1021")},        {S("telefon"), S("0905111222")}, {S("tin"), S("SK123")}};
}

// A new employee saved by code through his class's record; 0 when refused.
int Uloz(const TPolia& aPolia) {
  // The cast further down relies on class 902 being registered with TMZD_ZakladneZaznam.
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(902);
  if (!p->FReset(902))
    return 0;
  // An empty QVariant in the list leaves the field null, which is how the cases leave out a
  // required value.
  for (const auto& [s, v] : aPolia)
    p->Hlavicka.FieldByName(s).SetValue(v);
  // The fields were set directly on the data set, so the display name is composed here, after the
  // name parts are in and before the save writes it.
  static_cast<TMZD_ZakladneZaznam&>(*p).SkladajNazov();
  return p->FUpdate(true) ? p->nCislo_subjektu : 0;
}

// The employee's records of the other classes, in the order they were created:
// class:folder:the fields the save set.
QString Pridruzene(TSYS_Connection& c, int nPracovnik) {
  // Seven tables are joined into one list, but a new employee yields eight entries, as
  // mzd_zrazky_hlavicka holds both the 933 and the 934 record. Sorting by cislo_subjektu shows the
  // order of creation. concat_ws leaves out nulls but keeps empty strings, so the accounts and
  // settlements, which have no field to show, still end in a colon.
  return c
      .Value(S("SELECT string_agg(r, ' ' ORDER BY cs) FROM ("
               "SELECT s.cislo_subjektu cs, concat_ws(':', z.trieda, s.zlozka, s.rok, t.x) r FROM ksz.subjekty s "
               "JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka JOIN ("
               "SELECT cislo_subjektu, pracovnik, concat(neukoncene, hlavna) x FROM ksz.mzd_zmluvy_hlavicka UNION ALL "
               "SELECT cislo_subjektu, pracovnik, pobera_dochodok || narok_dochodok FROM ksz.mzd_mzdove_udaje_hlavicka "
               "UNION ALL SELECT cislo_subjektu, pracovnik, concat(pocet, bonus) FROM ksz.mzd_deti_hlavicka UNION ALL "
               "SELECT cislo_subjektu, pracovnik, concat(typ, '/', mesiac, '/', tarif_n, '/', tarif_v) "
               "FROM ksz.mzd_dnp_hlavicka UNION ALL "
               "SELECT cislo_subjektu, pracovnik, mesiac || stale FROM ksz.mzd_zrazky_hlavicka UNION ALL "
               "SELECT cislo_subjektu, pracovnik, '' FROM ksz.mzd_ucty_hlavicka UNION ALL "
               "SELECT cislo_subjektu, pracovnik, '' FROM ksz.mzd_rocne_zuctovanie) t USING (cislo_subjektu) "
               "WHERE t.pracovnik = :p) q"),
             {{S("p"), nPracovnik}})
      .toString();
}

// The entry 909:909:2026:1/3/0/0 reads as class 909, folder 909, year 2026, type 1, month 3 and
// both tariffs 0. Likewise 3N and 3A are month 3 with stale N for class 933 and A for 934.
const char* sPridruzene =
    "924:924:2026:00 922:922:2026:NN 904:904:2026:00 909:909:2026:1/3/0/0 933:933:2026:3N 934:934:2026:3A "
    "929:929:2026: 927:927:2026:";

// A table name cannot be a bound parameter, so it is joined into the statement. The count covers
// the whole table, not one employee.
int Pocet(TSYS_Connection& c, const char* sTabulka) {
  return c.Value(S("SELECT count(*) FROM ksz.") + S(sTabulka)).toInt();
}

// Chooses sText in a combo box by the arrow keys, as a user does, and leaves it by Tab.
void Vyber(QComboBox* p, const QString& sText) {
  // Home gives a known starting point, so the search needs only the Down key whatever was chosen
  // before.
  p->setFocus(Qt::TabFocusReason);
  QTest::keyClick(p, Qt::Key_Home);
  // The bound on the count ends the loop when the text is not among the items; the assertion after
  // it then reports the failure.
  for (int i = 0; i < p->count() && p->currentText() != sText; ++i)
    QTest::keyClick(p, Qt::Key_Down);
  // A failed ASSERT leaves only this helper and the calling test goes on, so a caller that depends
  // on the choice has to check the field itself.
  ASSERT_EQ(p->currentText(), sText);
  QTest::keyClick(p, Qt::Key_Tab);
}

} // namespace

// The first save must create the companions without any message, and a second save of the same
// employee must not create them again.
TEST(MZD_Zakladne, ANewEmployeeGetsHisRecordsOfTheOtherClassesInOrder) {
  TMzdy m;
  const int n = Uloz(Jana());
  ASSERT_GT(n, 0) << m.s.Messages().toStdString();
  EXPECT_EQ(Pridruzene(m.s.owner, n), S(sPridruzene));
  // Shows the derived values: the name as surname, first name and title, the two birth number
  // halves joined, pay marked N and no year of removal.
  EXPECT_EQ(m.s.owner.Value(S("SELECT concat_ws('|', s.nazov, z.rodne_cislo, z.mz_vyp, z.rok_vymaz) "
                              "FROM ksz.subjekty s JOIN ksz.mzd_zakladne_udaje z USING (cislo_subjektu) "
                              "WHERE cislo_subjektu = :n"),
                            {{S("n"), n}})
                .toString(),
            S("Nováková Jana, Ing.|8861071021|N|0"));
  EXPECT_TRUE(m.s.MessageTexts().isEmpty()) << m.s.Messages().toStdString();

  // Saved again, the employee gets no second set, and his pay is to be computed.
  m.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  // mz_vyp was set to A just before, so the N found at the end can only come from this second
  // save.
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(902);
  ASSERT_TRUE(p->FRetrieve(n));
  p->Hlavicka.Edit();
  p->Pole("obec").SetAsString(S("Nitra"));
  ASSERT_TRUE(p->FUpdate(true)) << m.s.Messages().toStdString();
  EXPECT_EQ(Pridruzene(m.s.owner, n), S(sPridruzene));
  EXPECT_EQ(m.s.owner.Value(S("SELECT mz_vyp FROM ksz.mzd_zakladne_udaje")).toString(), S("N"));
}

// A companion's writes travel with a later statement of the save (the next
// companion's, or the employee's commit for the last one): wherever its failure
// comes to light, the failing record is named and nothing stays.
TEST(MZD_Zakladne, AFailingCompanionLeavesNoEmployee) {
  // The table whose insert is made to fail, and the message that must name its class.
  struct TPripad {
    const char *sTabulka, *sSprava;
  };
  // By the order in sPridruzene these are the first, the third and the last companion, so a
  // failure is tried at the start, in the middle and at the end of the chain.
  const TPripad aPripady[] = {
      {"mzd_zmluvy_hlavicka", "Chyba pri uložení záznamu do triedy pracovných zaradení !"},
      {"mzd_deti_hlavicka", "Chyba pri uložení záznamu do triedy detí !"},
      {"mzd_rocne_zuctovanie", "Chyba pri uložení záznamu do triedy ročného zúčtovania dane !"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sTabulka);
    // The function and trigger are created without OR REPLACE, so each case needs a session where
    // those of the previous case do not exist.
    TMzdy m;
    // The trigger raises an exception before any row is inserted into the chosen table, so the
    // failure comes from the database and not from a check in the record.
    m.s.AsOwner(S("CREATE FUNCTION ksz.zlyha() RETURNS trigger LANGUAGE plpgsql AS "
                  "$$ BEGIN RAISE EXCEPTION 'zapis zlyhal'; END $$;"
                  "CREATE TRIGGER zlyha BEFORE INSERT ON ksz.%1 FOR EACH ROW EXECUTE FUNCTION ksz.zlyha()")
                    .arg(S(p.sTabulka)));
    EXPECT_EQ(Uloz(Jana()), 0);
    const QStringList aSpravy = m.s.MessageTexts();
    // Other messages may accompany the expected one, so it is searched for instead of comparing
    // the whole list.
    EXPECT_TRUE(std::any_of(aSpravy.begin(), aSpravy.end(), [&](const QString& s) { return s.contains(S(p.sSprava)); }))
        << m.s.Messages().toStdString();
    // No other companion is blamed.
    EXPECT_FALSE(std::any_of(aSpravy.begin(), aSpravy.end(), [&](const QString& s) {
      // The companions' failure messages share this opening, so any message that has it without
      // being the expected one names the wrong class.
      return s.contains(S("Chyba pri uložení záznamu do triedy ")) && !s.contains(S(p.sSprava));
    })) << m.s.Messages().toStdString();
    // The change history is included: its rows must disappear together with the employee they
    // describe.
    for (const char* s : {"mzd_zakladne_udaje", "mzd_zmluvy_hlavicka", "mzd_mzdove_udaje_hlavicka", "mzd_deti_hlavicka",
                          "mzd_rocne_zuctovanie", "historia_zmien"})
      EXPECT_EQ(Pocet(m.s.owner, s), 0) << s;
    // ksz.subjekty also holds subjects of other kinds, so only the folders of the employee and his
    // eight companions are counted.
    EXPECT_EQ(m.s.owner.Value(S("SELECT count(*) FROM ksz.subjekty WHERE zlozka IN (902, 904, 909, 922, 924, 927, 929, 933, 934)")).toInt(), 0);
  }
}

// The half is year, month and day in two digits each, with 50 added to a woman's month: March
// gives 53 in 905305. A man's month stays as it is, and leading zeros are kept, as in 010109.
TEST(MZD_Zakladne, BirthNumberHalves) {
  EXPECT_EQ(TMZD_ZakladneZaznam::Rodne1(QDate(1988, 11, 7), S("Z")), S("886107"));
  EXPECT_EQ(TMZD_ZakladneZaznam::Rodne1(QDate(1990, 3, 5), S("Z")), S("905305"));
  EXPECT_EQ(TMZD_ZakladneZaznam::Rodne1(QDate(2001, 1, 9), S("M")), S("010109"));
}

// What a save of a new employee does with the fields changed from Jana's: the
// messages (the last is the refusal when there is one) and whether he is stored.
TEST(MZD_Zakladne, ChecksInTheClerksOrder) {
  // aZmeny replaces values of Jana's fields. aSpravy is compared as a whole and in order, so an
  // additional message fails the case as well.
  struct TPripad {
    const char* sNazov;
    TPolia aZmeny;
    const char* sMesiac;
    QStringList aSpravy;
    bool bUlozeny;
  };
  // With 1022 the birth number leaves remainder 1 when divided by 11, yet the employee is stored;
  // all zeros pass without a warning. A first name of spaces counts as missing. The last case
  // shows that the closed year does not end the checks, as the missing surname is reported after
  // it.
  const QList<TPripad> aPripady = {
      {"a valid birth number", {}, "3", {}, true},
      {"a birth number failing its check only warns", {{S("rodne2"), S("1022")}}, "3",
       {S("Pravdepodobne nesprávne rodné číslo !")}, true},
      {"a foreign employee's zeros", {{S("rodne1"), S("000000")}, {S("rodne2"), S("0000")}}, "3", {}, true},
      {"no first name", {{S("meno"), S("  ")}}, "3", {S("Meno je povinný údaj !")}, false},
      {"no surname", {{S("priezvisko"), QVariant()}}, "3", {S("Priezvisko je povinný údaj !")}, false},
      {"no sex", {{S("pohlavie"), QVariant()}}, "3", {S("Pohlavie je povinný údaj !")}, false},
      {"no date of birth", {{S("datum_nar"), QVariant()}}, "3", {S("Dátum narodenia je povinný údaj !")}, false},
      {"no birth number", {{S("rodne1"), QVariant()}, {S("rodne2"), QVariant()}}, "3",
       {S("Rodné číslo je povinný údaj - pre zahraničných zamestnancov uveďte 000000/0000 !")}, false},
      {"a closed year", {}, "13", {S("Rok je uzavretý, nahrávanie nových pracovníkov nie je povolené !")}, false},
      {"a closed year and no surname", {{S("priezvisko"), QVariant()}}, "13",
       {S("Rok je uzavretý, nahrávanie nových pracovníkov nie je povolené !"), S("Priezvisko je povinný údaj !")},
       false},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TMzdy m(k.sMesiac);
    TPolia aPolia = Jana();
    // Only fields already present in Jana's list are replaced. A change naming another field would
    // be ignored silently and the case would run with the valid data.
    for (const auto& [sPole, v] : k.aZmeny)
      for (auto& [sP, vP] : aPolia)
        if (sP == sPole)
          vP = v;
    const int n = Uloz(aPolia);
    EXPECT_EQ(n > 0, k.bUlozeny);
    EXPECT_EQ(m.s.MessageTexts(), k.aSpravy);
    // A refusal must leave neither the employee nor a contract header, while a warning alone must
    // not prevent either.
    EXPECT_EQ(Pocet(m.s.owner, "mzd_zakladne_udaje"), k.bUlozeny ? 1 : 0);
    EXPECT_EQ(Pocet(m.s.owner, "mzd_zmluvy_hlavicka"), k.bUlozeny ? 1 : 0);
  }
}

// Surname and telephone are watched, tin is not. The history names a field by its Slovak label,
// not by its column.
TEST(MZD_Zakladne, HistoryOfTheWatchedColumns) {
  TMzdy m;
  const int n = Uloz(Jana());
  ASSERT_GT(n, 0) << m.s.Messages().toStdString();
  // The history is emptied before each edit, so the comparison sees only the rows of that edit.
  m.s.owner.Exec(S("DELETE FROM ksz.historia_zmien"));
  // An ASSERT in this lambda ends only the lambda; the history comparison after the call still
  // runs.
  const auto uprav = [&](const TPolia& aPolia) {
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(902);
    ASSERT_TRUE(p->FRetrieve(n));
    p->Hlavicka.Edit();
    for (const auto& [s, v] : aPolia)
      p->Hlavicka.FieldByName(s).SetValue(v);
    ASSERT_TRUE(p->FUpdate(true)) << m.s.Messages().toStdString();
  };
  const auto historia = [&] {
    return m.s.owner
        .Value(S("SELECT string_agg(concat_ws('|', atribut, povodna_hodnota, nova_hodnota, operacia), ' ' ORDER BY id) "
                 "FROM ksz.historia_zmien WHERE trieda = 902 AND zaznam = :n"),
               {{S("n"), n}})
        .toString();
  };
  uprav({{S("priezvisko"), S("Horváthová")}, {S("telefon"), S("0905333444")}});
  EXPECT_EQ(historia(), S("Priezvisko|Nováková|Horváthová|U Telefón|0905111222|0905333444|U"));
  m.s.owner.Exec(S("DELETE FROM ksz.historia_zmien"));
  uprav({{S("tin"), S("SK999")}});
  // string_agg over no rows gives null, which is read as an empty string: the change of tin left
  // no row.
  EXPECT_EQ(historia(), QString());
}

// The whole entry is repeated for each way of leaving an editor, because the derived fields must
// be filled in whichever way the clerk moves on.
TEST(MZD_Zakladne, TypedIntoTheFormAsAClerkDoes) {
  for (const TKlavesnica::TOdchod odchod : TKlavesnica::Odchody()) {
    SCOPED_TRACE(TKlavesnica::Nazov(odchod));
    // Declared before the form, so the form is destroyed first, while the session still exists.
    TMzdy m;
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(902, p));
    ASSERT_TRUE(p->FReset(902));
    p->resize(900, 560);
    ASSERT_TRUE(TKlavesnica::Zobraz(*p));
    // The title first: the display name comes out right in any order.
    for (const auto& [sEditor, sText] : QList<std::pair<const char*, const char*>>{
             {"titul", "Ing."}, {"meno", "Jana"}, {"priezvisko", "Nováková"}})
      TKlavesnica::Napis(p->findChild<QWidget*>(S(sEditor)), S(sText), odchod);
    // Nothing here calls SkladajNazov: the form itself must compose the name as its parts are
    // typed.
    EXPECT_EQ(p->Hlavicka.FieldByName(S("nazov")).AsString(), S("Nováková Jana, Ing."));
    auto* pPohlavie = p->findChild<QComboBox*>(S("pohlavie"));
    ASSERT_NE(pPohlavie, nullptr);
    // The sex is chosen before the date because the first half of the birth number, expected right
    // after the date is typed, depends on both.
    Vyber(pPohlavie, S("Žena"));
    ASSERT_EQ(p->Hlavicka.FieldByName(S("pohlavie")).AsString(), S("Z"));
    TKlavesnica::Napis(p->findChild<QWidget*>(S("datum_nar")), S("07.11.1988"), odchod);
    EXPECT_EQ(p->Hlavicka.FieldByName(S("rodne1")).AsString(), S("886107"));
    TKlavesnica::Napis(p->findChild<QWidget*>(S("rodne2")), S("1021"), odchod);
    TKlavesnica::Napis(p->findChild<QWidget*>(S("telefon")), S("0905111222"), odchod);
    // One pass is enough for the picture; the others would overwrite the same file.
    if (odchod == TKlavesnica::TOdchod::Tab) {
      EXPECT_TRUE(p->grab().save(QDir::temp().filePath(S("kolmarx-zamestnanec.png"))));
    }
    TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
    // The return to Browse is the sign that Alt+U saved the record; the messages printed on
    // failure tell why it did not.
    EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << m.s.Messages().toStdString();
    const int n = m.s.owner.Value(S("SELECT cislo_subjektu FROM ksz.mzd_zakladne_udaje")).toInt();
    ASSERT_GT(n, 0);
    EXPECT_EQ(Pridruzene(m.s.owner, n), S(sPridruzene));
    EXPECT_EQ(m.s.owner.Value(S("SELECT rodne_cislo FROM ksz.mzd_zakladne_udaje")).toString(), S("8861071021"));
    // Another sex clears the birth data.
    p->Hlavicka.Edit();
    Vyber(pPohlavie, S("Muž"));
    EXPECT_TRUE(p->Hlavicka.FieldByName(S("datum_nar")).IsNull());
    EXPECT_TRUE(p->Hlavicka.FieldByName(S("rodne1")).AsString().isEmpty());
    // The change of sex is abandoned, not saved, before the form is hidden.
    p->FCancel(false);
    p->hide();
  }
}

// Of three stored employees only Jana may be listed: Peter is removed in the working year itself,
// and Eva's record belongs to the following year.
TEST(MZD_Zakladne, TheListOfTheWorkingYearUnderThePayrollPeriod) {
  TMzdy m("6");
  const int nJana = Uloz(Jana());
  TPolia peter = Jana();
  // Index 0 is the first name in Jana's list. The birth number stays the same for all three, and
  // the saves are still expected to succeed.
  peter[0].second = S("Peter");
  const int nPeter = Uloz(peter);
  TPolia eva = Jana();
  eva[0].second = S("Eva");
  const int nEva = Uloz(eva);
  ASSERT_TRUE(nJana && nPeter && nEva) << m.s.Messages().toStdString();
  m.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rok_vymaz = 2026 WHERE cislo_subjektu = :n"), {{S("n"), nPeter}});
  m.s.owner.Exec(S("UPDATE ksz.subjekty SET rok = 2027 WHERE cislo_subjektu = :n"), {{S("n"), nEva}});
  TMZD_ZakladnePrehlad prehlad;
  prehlad.nZlozkaG = prehlad.nTriedaG = 902;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false)) << m.s.Messages().toStdString();
  EXPECT_EQ(prehlad.lblObdobie->text(), S("Aktuálne obdobie miezd: jún 2026"));
  QStringList a;
  for (prehlad.Hlavicka.First(); !prehlad.Hlavicka.Eof(); prehlad.Hlavicka.Next())
    a << prehlad.Hlavicka.FieldByName(S("cislo_subjektu")).AsString();
  EXPECT_EQ(a, QStringList{QString::number(nJana)});
  m.s.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '13'"));
  // The label is set again from the changed month without reloading the list; 13 gives the closed
  // text instead of a month name.
  TMZD_ZakladnePrehlad::SetLabelObdobieMiezd(prehlad.lblObdobie);
  EXPECT_EQ(prehlad.lblObdobie->text(), S("Posledný mesiac miezd je uzavretý."));
}
