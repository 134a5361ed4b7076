/*
 * Saves expressions with their translations, moves them between databases as XML, types them into
 * the form and restores the dictionary by an upgrade. TSlovnik opens a session, stores expressions
 * through the record and flattens the whole dictionary into one text, so a single comparison also
 * reveals unwanted changes. Export and import are static calls that are handed no connection, so a
 * session has to be open around them. The test with two databases therefore closes the first
 * session before it opens the second.
 */
#include "codelists/dictionary/FNC_ExpImpSlovnikForm.h"
#include "codelists/dictionary/SYS_SlovnikForm.h"
#include "codelists/dictionary/SYS_SlovnikPrehlad.h"
#include "codelists/dictionary/SYS_SlovnikVymena.h"
#include "codelists/dictionary/SYS_SlovnikZaznam.h"
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/SuborTestu.h"
#include "support/TestVerzia.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Converts as UTF-8 because the literals contain Slovak letters, which a Latin-1 conversion would
// garble.
QString S(const char* s) { return QString::fromUtf8(s); }

struct TSlovnik {
  TSlovnik() { s.OtvorenyRokSModulom(); }

  // An expression with its translations, saved through its record.
  int Vyraz(const QString& sVyraz, const QList<std::pair<const char*, QString>>& aPreklady) {
    // The class number is set before Vytvor, and FReset starts the header. Each translation is
    // then a line of its own: FResetPolozka opens it, PostPolozka closes it, and FUpdate saves the
    // header with its lines. The checks are EXPECT because the function returns the new record's
    // key.
    TSYS_SlovnikZaznam z;
    z.nCislo_triedy = TSYS_SlovnikZaznam::nTrieda;
    z.Vytvor();
    EXPECT_TRUE(z.FReset(TSYS_SlovnikZaznam::nZlozka));
    z.Pole("vyraz").SetAsString(sVyraz);
    for (const auto& [sJazyk, sPreklad] : aPreklady) {
      EXPECT_TRUE(z.FResetPolozka());
      z.PoleRiadku("jazyk").SetAsString(QLatin1String(sJazyk));
      z.PoleRiadku("preklad").SetAsString(sPreklad);
      EXPECT_TRUE(z.PostPolozka());
    }
    EXPECT_TRUE(z.FUpdate(true)) << s.Messages().toStdString();
    return z.nCislo_subjektu;
  }
  // The dictionary: "expression: language=translation ..." per expression, by text.
  QString Obsah() {
    // Gives for example "Faktúra: NE=Rechnung EN=Bill", with lines in their stored order and
    // expressions joined by " | ". An expression without lines would turn NULL in the
    // concatenation and string_agg would skip it.
    return s.owner
        .Value(S("SELECT string_agg(h.vyraz || ':' || (SELECT string_agg(' ' || p.jazyk || '=' || p.preklad, '' "
                 "ORDER BY p.riadok) FROM ksz.slovnik_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu), ' | ' "
                 "ORDER BY h.vyraz) FROM ksz.slovnik_hlavicka h"))
        .toString();
  }

  TClientSession s;
};

} // namespace

// The export of one language writes only the expressions translated into it, in
// the order of their text, every value escaped; imported into another database it
// adds the translation beside a German one, creates an expression it lacks, and
// takes the second of two translations of one expression.
TEST(SYS_Slovnik, OneLanguageTravelsBetweenTwoDatabases) {
  QTemporaryDir dir;
  // Not const, because the export changes the name it is given: "slovník.xml" comes back as
  // "slovnik.xml", and the later steps have to use the changed path.
  QString sSubor = dir.filePath(S("slovník.xml"));
  {
    // The inner block ends the first session before the second database is opened, so only the
    // file carries data across.
    TSlovnik a;
    a.Vyraz(S("Faktúra"), {{"CZ", S("Faktura")}, {"EN", S("Invoice")}});
    // Has no English translation, so it must be absent from the exported file.
    a.Vyraz(S("Dodávateľ"), {{"CZ", S("Dodavatel")}});
    a.Vyraz(S("Cena <s DPH> & zľava"), {{"EN", S("Price \"incl.\" VAT")}});
    ASSERT_TRUE(TSYS_SlovnikVymena::ExportDoSuboru(sSubor, S("EN")));
    EXPECT_EQ(sSubor, dir.filePath(S("slovnik.xml")));
    EXPECT_EQ(a.s.MessageTexts().last(), S("Export slovníka do súboru \"") + sSubor + S("\" bol úspešne vykonaný !"));
  }
  // Compares the exact bytes, including CRLF line ends and indentation. The angle brackets of the
  // typed expression do not appear in the file, while the ampersand and the quotes are written as
  // entities.
  EXPECT_EQ(CitajSubor(sSubor), S("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KOLMARX>\r\n  <SLOVNIK>\r\n"
                             "    <VYRAZ>\r\n      <SK>Cena s DPH &amp; zľava</SK>\r\n"
                             "      <EN>Price &quot;incl.&quot; VAT</EN>\r\n    </VYRAZ>\r\n"
                             "    <VYRAZ>\r\n      <SK>Faktúra</SK>\r\n      <EN>Invoice</EN>\r\n    </VYRAZ>\r\n"
                             "  </SLOVNIK>\r\n</KOLMARX>\r\n")
                               .toUtf8());

  TSlovnik b;
  b.Vyraz(S("Faktúra"), {{"NE", S("Rechnung")}});
  // Adds a second entry for "Faktúra" at the end of the list, so that the file holds both
  // "Invoice" and "Bill" for one expression.
  const QByteArray aDvakrat = CitajSubor(sSubor).replace("  </SLOVNIK>", "    <VYRAZ>\r\n      <SK>Faktúra</SK>\r\n"
                                                                   "      <EN>Bill</EN>\r\n    </VYRAZ>\r\n  </SLOVNIK>");
  ZapisSubor(sSubor, aDvakrat);
  // The path is passed in double quotes, which the import accepts; its closing message names the
  // file without the extra pair.
  TSYS_SlovnikVymena::Import(S("\"") + sSubor + S("\""), S("EN"));
  // The German line stays first and the English one is added after it. The second entry replaces
  // "Invoice" with "Bill" instead of adding a third line.
  EXPECT_EQ(b.Obsah(), S("Cena s DPH & zľava: EN=Price \"incl.\" VAT | Faktúra: NE=Rechnung EN=Bill"));
  const QStringList a = b.s.MessageTexts();
  EXPECT_TRUE(a.contains(S("Výraz \"Faktúra\" už existuje, preklad bude aktualizovaný !"))) << a.join(u'\n').toStdString();
  EXPECT_TRUE(a.contains(S("Výraz \"Cena s DPH & zľava\" neexistuje, preklad bude založený ako nový záznam.")));
  EXPECT_EQ(a.last(), S("Import slovníka zo súboru \"") + sSubor + S("\" bol úspešne vykonaný !"));
}

// A file that is no dictionary stops before any change; an expression without the
// chosen language's element or without its Slovak text fails alone.
TEST(SYS_Slovnik, WhatTheImportRefuses) {
  TSlovnik b;
  b.Vyraz(S("Faktúra"), {{"NE", S("Rechnung")}});
  const QString sPred = b.Obsah();
  QTemporaryDir dir;
  const QString sSubor = dir.filePath(S("slovnik.xml"));
  const QString sStruktura =
      S("Súbor \"") + sSubor + S("\" obsahuje nesprávnu štruktúru pre import slovníka, funkcia bude prerušená !");
  const QByteArray aHlavicka = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  // An empty content stands for a file that does not exist. The other two cases lack the expected
  // nesting, one without SLOVNIK under the root and one with SLOVNIK as the root itself, and share
  // one message.
  for (const auto& [sNazov, aObsah, sSprava] :
       {std::tuple{"no SLOVNIK", aHlavicka + "<KOLMARX>\r\n  <PARTNERI>\r\n  </PARTNERI>\r\n</KOLMARX>\r\n", sStruktura},
        std::tuple{"other root", aHlavicka + "<SLOVNIK>\r\n</SLOVNIK>\r\n", sStruktura},
        std::tuple{"no file", QByteArray(), S("Súbor \"") + sSubor + S("\" neexistuje, import bude prerušený !")}}) {
    SCOPED_TRACE(sNazov);
    // Removes the file of the previous case, otherwise the last case would find it and not test a
    // missing file.
    QFile::remove(sSubor);
    if (!aObsah.isEmpty())
      ZapisSubor(sSubor, aObsah);
    TSYS_SlovnikVymena::Import(sSubor, S("EN"));
    // Messages pile up over the cases, so only the last two are compared: the reason and then the
    // overall failure.
    EXPECT_EQ(b.s.MessageTexts().mid(b.s.MessageTexts().size() - 2),
              (QStringList{sSprava, S("Import slovníka nebol úspešný !")}));
    EXPECT_EQ(b.Obsah(), sPred);
  }
  // Three entries: the first has only a Czech translation, the second a blank Slovak text, and the
  // third is complete. The good one comes last, so it also shows that the import goes on after a
  // failure.
  ZapisSubor(sSubor, aHlavicka + "<KOLMARX>\r\n  <SLOVNIK>\r\n    <VYRAZ>\r\n      <SK>Faktúra</SK>\r\n      "
                            "<CZ>Faktura</CZ>\r\n    </VYRAZ>\r\n    <VYRAZ>\r\n      <SK> </SK>\r\n      <EN>Nic</EN>\r\n"
                            "    </VYRAZ>\r\n    <VYRAZ>\r\n      <SK>Dobropis</SK>\r\n      <EN>Credit note</EN>\r\n"
                            "    </VYRAZ>\r\n  </SLOVNIK>\r\n</KOLMARX>\r\n");
  TSYS_SlovnikVymena::Import(sSubor, S("EN"));
  EXPECT_EQ(b.Obsah(), S("Dobropis: EN=Credit note | Faktúra: NE=Rechnung"));
  const QStringList a = b.s.MessageTexts();
  for (const QString& s : {S("XML súbor musí povinne obsahovať položku EN !"), S("Výraz v SK musí byť vždy vyplnený !")})
    EXPECT_TRUE(a.contains(s)) << s.toStdString();
  // One message for each of the two bad entries. The import as a whole still ends with the success
  // message checked below.
  EXPECT_EQ(a.count(S("Import výrazu nebol úspešný !")), 2);
  EXPECT_EQ(a.last(), S("Import slovníka zo súboru \"") + sSubor + S("\" bol úspešne vykonaný !"));
}

// A clerk types an expression and its English translation into the shown form,
// leaving the fields by Tab and by Enter alike; a line without a language is refused.
TEST(SYS_Slovnik, AClerkTypesAnExpression) {
  // The whole scenario sits in the function with a session of its own, so a run does not meet the
  // expression typed by another. The leaving key is passed on to every typed or chosen field.
  const QString sVysledok = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TSlovnik t;
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(TSYS_SlovnikZaznam::nTrieda, p));
    auto& f = static_cast<TSYS_SlovnikForm&>(*p);
    ASSERT_TRUE(f.FReset(TSYS_SlovnikZaznam::nZlozka));
    f.bVizualny = true;
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    TKlavesnica::Napis(f.DBVyraz, S("Dodací list"), odchod);
    ASSERT_TRUE(f.FResetPolozka());
    // A new line starts with English, so choosing German below proves that the choice is stored
    // and not just the default.
    EXPECT_EQ(f.Polozka.FieldByName(S("jazyk")).AsString(), S("EN"));
    ASSERT_TRUE(TKlavesnica::Vyber(static_cast<QComboBox*>(f.DBJazyk), S("NE - Nemecký"), odchod));
    QLineEdit* pPreklad = nullptr;
    // The translation's editor is looked up by object name, without regard to case. The pointer is
    // checked afterwards because a renamed editor would leave it null.
    for (QLineEdit* e : f.findChildren<QLineEdit*>())
      if (e->objectName().contains(S("preklad"), Qt::CaseInsensitive))
        pPreklad = e;
    ASSERT_NE(pPreklad, nullptr);
    TKlavesnica::Napis(pPreklad, S("Lieferschein"), odchod);
    EXPECT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
    // Taken before the refused record below, so the result covers only what was typed into the
    // form.
    sVysledok = t.Obsah();
    f.resize(700, 400);
    EXPECT_TRUE(f.grab().save(QDir::temp().filePath(S("kolmarx-slovnik-form.png"))));
    f.hide();

    TSYS_SlovnikZaznam z;
    z.nCislo_triedy = TSYS_SlovnikZaznam::nTrieda;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(TSYS_SlovnikZaznam::nZlozka));
    z.Pole("vyraz").SetAsString(S("Objednávka"));
    ASSERT_TRUE(z.FResetPolozka());
    z.PoleRiadku("jazyk").SetAsString(S("  "));
    // The refusal may come when the line is posted or when the record is saved; with && the save
    // is tried only if posting went through. A language of two spaces counts as missing.
    EXPECT_FALSE(z.PostPolozka() && z.FUpdate(true));
    EXPECT_EQ(t.s.MessageTexts().last(), S("Jazyk je povinný údaj !"));
  });
  EXPECT_EQ(sVysledok, S("Dodací list: NE=Lieferschein"));
}

// A database of 2.64.53 opened by this version gets the dictionary and the document
// exchange as a new database has them; the clerk opens the dictionary from the
// menu and its function's dialog.
TEST(SYS_Slovnik, UpgradeBringsTheDictionaryOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  // Renders the catalogue rows and the two tables as one text, so that the states before, after
  // and after a repeated upgrade can be compared whole.
  const auto katalog = [&] {
    return KatalogDotazov(
               owner,
               {"SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
                "WHERE cislo_triedy = 44",
                "SELECT string_agg(row_to_json(z)::text, E'\\n') FROM ksz.zlozky z WHERE cislo_zlozky = 45",
                "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
                "WHERE cislo_funkcie IN (137, 138, 139, 143)",
                "SELECT string_agg(s.modul || ':' || s.typ || ':' || s.zlozka, ' ') FROM ksz.strom s WHERE s.zlozka = 45"}) +
           KatalogTabuliek(owner, {S("pohladavky_hlavicka"), S("preddavky_hlavicka")});
  };
  const QString sNovy = katalog();
  // Makes sure the text really covers the index that is dropped below; otherwise its return would
  // go unchecked.
  ASSERT_TRUE(sNovy.contains(S("pohladavky_hlavicka_externe_id"))) << sNovy.toStdString();
  // Takes the new objects out of a current database and sets the stored version back to 2.64.53,
  // which makes the next opening an upgrade. The year rows are added for 2026, the year set as the
  // accounting year.
  owner.ExecScript(S("DELETE FROM ksz.funkcie WHERE cislo_funkcie IN (137, 138, 139, 143);"
                     "DELETE FROM ksz.strom WHERE zlozka = 45; DELETE FROM ksz.zlozky WHERE cislo_zlozky = 45;"
                     "DELETE FROM ksz.triedy WHERE cislo_triedy = 44;"
                     "DROP INDEX ksz.pohladavky_hlavicka_externe_id; DROP INDEX ksz.preddavky_hlavicka_externe_id;"
                     "UPDATE ksz.global_param SET param_value = '2.64.53' WHERE param_name = 'verzia_klienta';"
                     "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
                     "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                     "INSERT INTO ksz.lokal_param (rok) VALUES (2026)"));
  // Proves that the removal is visible in the text, so the equality after the upgrade means that
  // something was restored.
  ASSERT_NE(katalog(), sNovy);
  {
    // Opening the main window runs the upgrade, so the message and the catalogue can be checked
    // right after construction.
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(katalog(), sNovy);
    TSYS_PrehladGridForm* p = okno.Otvor(TSYS_SlovnikZaznam::nZlozka);
    ASSERT_NE(p, nullptr) << t.Messages().toStdString();
    EXPECT_EQ(p->nTriedaG, TSYS_SlovnikZaznam::nTrieda);
    QMdiSubWindow* pOkno = okno.form->mdiArea->activeSubWindow();
    ASSERT_NE(pOkno, nullptr);
    pOkno->resize(700, 300);
    EXPECT_TRUE(pOkno->grab().save(QDir::temp().filePath(S("kolmarx-slovnik.png"))));
  }
  auto pDialog = TFNC_ParamForm::Create(S("TFNC_ExpImpSlovnikForm"), TSYS_SlovnikPrehlad::nFunkciaExpImp);
  ASSERT_TRUE(pDialog);
  ASSERT_TRUE(pDialog->FInit({}));
  EXPECT_EQ(pDialog->windowTitle(), S("Export / import slovníka"));
  // The dialog proposes a file in the user's home directory and English as the language when it is
  // opened without parameters.
  EXPECT_EQ(pDialog->tblParams.FieldByName(S("SUBOR")).AsString(), QDir::home().filePath(S("export_kolmar_slovnik.xml")));
  EXPECT_EQ(pDialog->tblParams.FieldByName(S("JAZYK")).AsString(), S("EN"));
  pDialog->show();
  EXPECT_TRUE(pDialog->grab().save(QDir::temp().filePath(S("kolmarx-slovnik-dialog.png"))));
  // The same upgrade once more changes nothing.
  owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.53' WHERE param_name = 'verzia_klienta'"));
  // Only the version was set back this time, so the upgrade meets objects that already exist. The
  // messages are cleared so that its own can be compared alone, and an unchanged catalogue shows
  // that no rows were doubled.
  t.prompter.aMessages.clear();
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(katalog(), sNovy);
  }
}
