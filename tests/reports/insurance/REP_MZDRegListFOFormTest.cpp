/*
 * Drives the registration dialog through its own controls and checks the XML files, messages and
 * PDF that come out of it. TRlfo sets up the program folder, the firm's data and the dialog;
 * Pracovnik writes an employee with a contract straight into the tables, Vyber picks him in the
 * dialog and Export presses the button and hands back the bytes. Picking fills the kind, income,
 * term and date fields from the tables, so the data must be written before it. Messages are
 * collected along the way and read by Spravy, and the XML folder is emptied after each read so
 * that the next export can be told apart.
 */
#include "SocPoistKlient.h"
#include "reports/insurance/REP_MZDRegListFOForm.h"
#include "support/FormularHost.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The literals hold Slovak letters in UTF-8, so they are decoded explicitly and compare equal to
// the texts of the dialog.
QString S(const char* s) { return QString::fromUtf8(s); }

using TZam = TMzdyZamestnanci::TZamestnanec;

// The dialog as the launcher makes it on the client of TSocPoistKlient in working
// year nRok, with the program folder's form templates, report and pictures.
struct TRlfo {
  // The templates, the report and the firm's row are put in place before the dialog is created and
  // initialised, as the dialog is to work with them. Month 12 is fixed; only the year varies, and
  // with it the version of the form. The firm's number 1234/5A and its missing fax are relied on
  // by the checks of the employer's part.
  explicit TRlfo(int nRok = 2026) : k(nRok, 12) {
    SuboryProgramu(k.home, S("images"), S("fo_*.sbl"));
    SuboryProgramu(k.home, S("images"), S("rlfo_*.jpg"));
    SablonyZostav(k.home, S("frx_mzd_reglistfo_*.xml"));
    k.s.owner.Exec(S("UPDATE ksz.firma SET firma_nazov = 'Alfa & syn', ulica = 'Mlynská', cislo = '1234/5A', "
                     "psc = '81101', obec = 'Bratislava', telefon = '02/1234567', fax = NULL, email = 'alfa@alfa.sk' "
                     "WHERE rok = :rok"),
                   {{S("rok"), nRok}});
    k.Konfiguracia({{S("icz"), S("1234567890")}});
    f.FormCreate();
    // FInit may be run again on the same dialog; the test of the signature does so after changing
    // the settings.
    f.FInit(902, 902);
    // The program's work date is the session's; the tests' files carry one of their own.
    Datum("DATUM_VYPLNENIA", QDate(nRok, 3, 2));
  }
  // Employee "Z<first four digits of sRc>" with his master record, his main contract
  // of kind sDruh from dZac to dKon (fixed term up to dDoba) and, with sUcet, his
  // wage account M1 at the bank "0900".
  TZam Pracovnik(const char* sRc, const char* sUlica, const char* sCislo, const char* sTelefon, const char* sEmail,
                 const char* sUcet, const QString& sDruh = S("001"), const QDate& dZac = QDate(2026, 3, 1),
                 const QDate& dKon = {}, const QDate& dDoba = {}) {
    // Both the name and the employee's code come from here, the code being built from sRc:
    // "8555011234" gives Z8555, which the tests type in and find again in the file's name.
    const TZam z = k.Zamestnanec(S("Nováková Jana"), S(sRc));
    const QVariant vStav = k.m.Register(901, k.nRok, S("009"));
    k.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET priezvisko = 'Nováková', meno = 'Jana', titul = 'Ing.', "
                     "pohlavie = 'Z', datum_nar = '1985-05-01', miesto_nar = 'Nitra', ulica = :u, cislo = :c, "
                     "obec = 'Nitra', psc = '94901', telefon = :t, mobil = NULL, email = :e, rod_stav = :r "
                     "WHERE cislo_subjektu = :z"),
                   {{S("u"), S(sUlica)}, {S("c"), S(sCislo)}, {S("t"), S(sTelefon)}, {S("e"), S(sEmail)},
                    {S("r"), vStav}, {S("z"), z.nPracovnik}});
    // The contract is created with kind 001 and only the update below gives it the kind asked for,
    // marks it as the main one and sets the end of its term. A test that skips this method
    // therefore has an employee without a main contract.
    const int n = k.m.Zmluva(z, 1, S("001"), dZac, dKon);
    k.s.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A', druh_ppv = :d, doba_do = :doba "
                     "WHERE cislo_objektu = :n"),
                   {{S("d"), k.Druh(sDruh)}, {S("doba"), dDoba}, {S("n"), n}});
    // A null and an empty account both mean that no account rows are written.
    if (sUcet && *sUcet) {
      const int nBanka = k.m.Register(901, k.nRok, S("0900"));
      k.s.owner.Exec(S("UPDATE ksz.subjekty SET nazov = 'Slovenská sporiteľňa' WHERE cislo_subjektu = :b"),
                     {{S("b"), nBanka}});
      // The header's code is U and the birth number, so it differs from the bank's and the
      // employee's codes.
      const int nUcty = k.m.Register(929, k.nRok, S("U") + S(sRc));
      k.s.owner.Exec(S("INSERT INTO ksz.mzd_ucty_hlavicka (cislo_subjektu, pracovnik) VALUES (:h, :p)"),
                     {{S("h"), nUcty}, {S("p"), z.nPracovnik}});
      k.s.owner.Exec(S("INSERT INTO ksz.mzd_ucty_polozka (cislo_subjektu, riadok, kod, cislo_uctu, kod_banky) "
                       "VALUES (:h, 1, 'M1', :u, :b)"),
                     {{S("h"), nUcty}, {S("u"), S(sUcet)}, {S("b"), nBanka}});
    }
    return z;
  }
  // Sets the employee by his number as a lookup would, without the keyboard; the fields that
  // depend on him are filled by this.
  void Vyber(const TZam& z) { f.FillLookup(&f.tblParam, S("PRACOVNIK"), z.nPracovnik); }
  // Gives just the messages that came since the previous call, nPrecitane keeping the place. A
  // call in the stream of an assertion is evaluated only when that assertion fails, so it does not
  // use up messages that a later check counts.
  QStringList Spravy() { return k.s.prompter.SpravyOd(nPrecitane); }
  QStringList Subory() const { return QDir(k.home.File(S("XML"))).entryList(QDir::Files); }
  // The export by its button: the one file written, empty when none.
  QByteArray Export(QString* pMeno = nullptr) {
    // Expects the folder to hold no file beforehand. With none or with more than one afterwards
    // the result is empty and pMeno is left as it was, so an empty result means the export did not
    // give exactly one file.
    f.btnExport->click();
    const QStringList a = Subory();
    if (a.size() != 1)
      return {};
    if (pMeno)
      *pMeno = a[0];
    const QByteArray aObsah = CitajSubor(k.home.File(S("XML/") + a[0]));
    // Removed so that the next export of the same dialog is again the single file in the folder.
    QFile::remove(k.home.File(S("XML/") + a[0]));
    return aObsah;
  }
  // Writes a date field directly and leaves the record in edit state; a null QDate clears the
  // field.
  void Datum(const char* sPole, const QDate& d) {
    if (!f.tblParam.Editing())
      f.tblParam.Edit();
    f.tblParam.FieldByName(sPole).SetAsDate(d);
  }

  // The order of the members matters: formulare is built from k.home, and the dialog, declared
  // after both, is destroyed before them.
  TSocPoistKlient k;
  TFormularHost formulare{k.home};
  TREP_MZDRegListFOForm f;
  qsizetype nPrecitane = 0;
};

// The lines of the file between sOd and sDo (the employee's part of it).
QStringList Cast(const QByteArray& a, const char* sOd, const char* sDo) {
  // The three bytes of the byte-order mark are skipped, otherwise they would stick to the first
  // line.
  const QStringList aRiadky = QString::fromUtf8(a.mid(3)).split(S("\r\n"));
  const qsizetype i = aRiadky.indexOf(S(sOd)), j = aRiadky.indexOf(S(sDo));
  return i < 0 || j < i ? QStringList() : aRiadky.mid(i + 1, j - i - 1);
}

// The employee picked and the kind chosen by keys, the export pressed by Space: the
// file of a registration as its golden, written by hand from the placeholder table
// (a title, no birth surname, a pension from 01.02.2026, the firm "Alfa & syn").
TEST(REP_MZDRegListFOForm, ARegistrationTypedByKeysIsWrittenAsItsGolden) {
  TRlfo d;
  const TZam z = d.Pracovnik("8555011234", "Hlavná", "12/3", "0905111222", "jana@post.sk", "1234567890");
  // Written before the employee is picked, because the pension's combo is filled at that moment.
  d.k.s.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET narok_dochodok = 'A', dochodok_datum = '2026-02-01' "
                     "WHERE pracovnik = :p"),
                   {{S("p"), z.nPracovnik}});
  ASSERT_TRUE(TKlavesnica::Zobraz(d.f));
  auto* pPracovnik = d.f.findChild<QWidget*>(S("DBPRACOVNIK_REFER"));
  ASSERT_TRUE(pPracovnik);
  TKlavesnica::Napis(pPracovnik, S("Z8555"), TKlavesnica::TOdchod::Tab);
  // The typed code must have resolved to the employee's number; without it every following check
  // would only repeat the same failure.
  ASSERT_EQ(d.f.tblParam.FieldByName("PRACOVNIK").AsInteger(), z.nPracovnik) << d.Spravy().join(u'\n').toStdString();
  EXPECT_EQ(d.f.cmbTyp->currentText(), S("prihláška"));
  EXPECT_EQ(d.f.cmbPPV->currentText(), S("pravidelný príjem"));
  EXPECT_EQ(d.f.cmbDochodok->currentText(), S("1- starobný"));
  EXPECT_EQ(d.f.tblParam.FieldByName("DATUM_VZNIKU").AsDate(), QDate(2026, 3, 1));
  EXPECT_EQ(d.f.tblParam.FieldByName("ROD_STAV").AsString(), S("2"));
  ASSERT_TRUE(TKlavesnica::Vyber(d.f.cmbTyp, S("prihláška"), TKlavesnica::TOdchod::Tab));
  TKlavesnica::Napis(d.f.edtVyplnil, S("Eva Mzdárová"), TKlavesnica::TOdchod::Tab);
  ASSERT_TRUE(TKlavesnica::Tabom(d.f.btnExport));
  QTest::keyClick(d.f.btnExport, Qt::Key_Space);
  const QStringList aSpravy = d.Spravy();
  ASSERT_EQ(aSpravy.size(), 1);
  // Only the beginning is compared, as the path that follows contains the time of the export.
  EXPECT_TRUE(aSpravy[0].startsWith(S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r")))
      << aSpravy[0].toStdString();
  const QStringList aSubory = d.Subory();
  ASSERT_EQ(aSubory.size(), 1);
  // The name is made of the kind (PA for a registration), the employee's code, the date and the
  // hour and minute; the digits vary from run to run, so only their shape is checked.
  EXPECT_TRUE(QRegularExpression(S("^vzor_RLFO_PA_Z8555_\\d\\d-\\d\\d-2\\d\\d\\d-\\d\\d-\\d\\d\\.xml$"))
                  .match(aSubory[0])
                  .hasMatch())
      << aSubory[0].toStdString();
  const QByteArray a = CitajSubor(d.k.home.File(S("XML/") + aSubory[0]));
  EXPECT_TRUE(a.startsWith("\xEF\xBB\xBF<?xml"));
  EXPECT_TRUE(a.endsWith("</RLFO0001>\r\n"));
  EXPECT_FALSE(a.contains("\r\n\r\n")) << "no empty line";
  // Equal counts mean that no line ends with a bare LF.
  EXPECT_EQ(a.count("\n"), a.count("\r\n"));
  EXPECT_FALSE(a.contains("||P")) << "every placeholder of the template is filled";
  EXPECT_EQ(RunTool(S("xmllint"), {S("--noout"), d.k.home.File(S("XML/") + aSubory[0])}), QString());
  EXPECT_EQ(GoldenDiff(S("tests/reports/insurance/golden/rlfo_prihlaska_0111.xml"), a), QString());
}

// The form is signed by the prepared-by name of the settings (not the login), the
// version follows the working year and the state of the work is Slovakia.
TEST(REP_MZDRegListFOForm, TheDialogOpensSignedByThePreparedByNameOfTheSettings) {
  TRlfo d(2010);
  // The constructor has already run FInit, so the name is written now and FInit is repeated below
  // to pick it up.
  TIniFile(SYS_Global->IniPath()).WriteString(Ini::Tlac, Ini::Spracoval, S("Jana Malá"));
  // Guards the next check: if the login were the same name, the signature would not show which of
  // the two was used.
  ASSERT_NE(SYS_Global->sUserLogin, S("Jana Malá"));
  ASSERT_TRUE(d.f.FInit(902, 902));
  EXPECT_EQ(d.f.edtVyplnil->text(), S("Jana Malá"));
  EXPECT_EQ(d.f.sTypVykazu, S("0808"));
  EXPECT_EQ(d.f.cmbTyp->currentText(), S("prihláška"));
  EXPECT_EQ(d.f.tblParam.FieldByName("STAT").AsString(), S("SK"));
}

// The employee's optional lines of a registration and the house number's two parts,
// of the employee and of the firm (whose number is 1234/5A with a street).
TEST(REP_MZDRegListFOForm, TheOptionalLinesAndTheHouseNumberFollowTheData) {
  // How the house number is split depends on the street. With one, 1234/5A gives both lines and a
  // plain 12 goes to orientacneCislo; without one, only supisneCislo is written, so 1234/5 gives
  // 1234 and the 5 is dropped. The korAdresa pair stands only when there is a telephone or an
  // e-mail, the ucet pair only with a wage account.
  const struct {
    const char* sPripad;
    const char *sUlica, *sCislo, *sTelefon, *sEmail, *sUcet;
    QStringList aMaju, aNemaju;
  } aPripady[] = {
      {"street, 1234/5A", "Hlavná", "1234/5A", "09", "", "1",
       {S("<supisneCislo>1234</supisneCislo>"), S("<orientacneCislo>5A</orientacneCislo>"), S("<korAdresa>"),
        S("<telefon>09</telefon>"), S("</korAdresa>")},
       {S("<email>")}},
      {"street, 12", "Hlavná", "12", "", "a@b.sk", "1", {S("<orientacneCislo>12</orientacneCislo>")},
       {S("<supisneCislo>"), S("<telefon>")}},
      {"no street, 1234/5", "", "1234/5", "", "", "1", {S("<supisneCislo>1234</supisneCislo>")},
       {S("<ulica>"), S("<orientacneCislo>")}},
      {"no street, 12", "", "12", "", "", "1", {S("<supisneCislo>12</supisneCislo>")},
       {S("<ulica>"), S("<orientacneCislo>")}},
      {"neither phone nor e-mail", "Hlavná", "1", "", "", "1", {S("<ucet>"), S("<cisloUctu>1</cisloUctu>")},
       {S("<korAdresa>"), S("<telefon>"), S("<email>"), S("</korAdresa>"), S("<fax>")}},
      {"no wage account", "Hlavná", "1", "09", "", "",
       {S("<korAdresa>")},
       {S("<ucet>"), S("<banka>"), S("<kodBanky>"), S("<cisloUctu>"), S("</ucet>")}},
  };
  TRlfo d;
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sPripad);
    // Each pass creates the employee anew under the same birth number, which works because the end
    // of the loop deletes him.
    const TZam z = d.Pracovnik("8555011234", c.sUlica, c.sCislo, c.sTelefon, c.sEmail, c.sUcet);
    d.Vyber(z);
    const QByteArray a = d.Export();
    ASSERT_FALSE(a.isEmpty()) << d.Spravy().join(u'\n').toStdString();
    const QStringList aZamestnanec = Cast(a, "<zamestnanec>", "</zamestnanec>");
    // The wanted lines are compared whole, the unwanted ones below only by their beginning, so
    // that <telefon> catches the line whatever number it holds.
    for (const QString& s : c.aMaju)
      EXPECT_TRUE(aZamestnanec.contains(s)) << s.toStdString() << '\n' << aZamestnanec.join(u'\n').toStdString();
    for (const QString& s : c.aNemaju)
      EXPECT_FALSE(std::any_of(aZamestnanec.begin(), aZamestnanec.end(), [&](const QString& r) { return r.startsWith(s); }))
          << s.toStdString() << '\n' << aZamestnanec.join(u'\n').toStdString();
    // The employer's part is cut out separately, since the same element names occur in the
    // employee's part; it must stay the same in every case.
    const QStringList aFirma = Cast(a, "<zamestnavatel>", "</zamestnavatel>");
    EXPECT_TRUE(aFirma.contains(S("<supisneCislo>1234</supisneCislo>")) &&
                aFirma.contains(S("<orientacneCislo>5A</orientacneCislo>")) && !aFirma.contains(S("<fax>")))
        << aFirma.join(u'\n').toStdString();
    // The account header refers to the employee, so it goes before him. A leftover account would
    // also put the ucet lines into the case without one.
    d.k.s.owner.Exec(S("DELETE FROM ksz.mzd_ucty_hlavicka"));
    d.k.s.owner.Exec(S("DELETE FROM ksz.subjekty WHERE cislo_subjektu = :p"), {{S("p"), z.nPracovnik}});
  }
}

// A main contract that ended: a deregistration with its end and its term; the
// contract kinds 001 and 002 are a regular income, any other an agreement.
TEST(REP_MZDRegListFOForm, AnEndedContractGivesADeregistrationWithItsTerm) {
  // All three contracts end on 30.06.2026; what differs is the kind and the end of the term. A
  // filled dDoba gives the fixed term, an empty one the indefinite term. Kind 005 still shows its
  // term in the combo, but as an agreement it has no pracPomer attribute in the file.
  const struct {
    const char* sDruh;
    QDate dDoba;
    const char *sPPV, *sPomer, *sPracPomer;
  } aPripady[] = {
      {"001", QDate(2026, 6, 30), "pravidelný príjem", "2 - pracovný pomer na dobu určitú", " pracPomer=\"2\""},
      {"002", QDate(), "pravidelný príjem", "1 - pracovný pomer na dobu neurčitú", " pracPomer=\"1\""},
      {"005", QDate(), "dohoda", "1 - pracovný pomer na dobu neurčitú", ""},
  };
  TRlfo d;
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sDruh);
    const TZam z = d.Pracovnik("8555011234", "Hlavná", "1", "", "", "", S(c.sDruh), QDate(2025, 1, 1),
                               QDate(2026, 6, 30), c.dDoba);
    d.Vyber(z);
    EXPECT_EQ(d.f.cmbTyp->currentText(), S("odhláška"));
    EXPECT_EQ(d.f.tblParam.FieldByName("DATUM_ZANIKU").AsDate(), QDate(2026, 6, 30));
    EXPECT_EQ(d.f.cmbPPV->currentText(), S(c.sPPV));
    EXPECT_EQ(d.f.cmbPomer->currentText(), S(c.sPomer));
    // The start of the insurance is the user's to give on a deregistration.
    d.Datum("DATUM_VZNIKU", QDate(2025, 1, 1));
    QString sMeno;
    const QByteArray a = d.Export(&sMeno);
    ASSERT_FALSE(a.isEmpty()) << d.Spravy().join(u'\n').toStdString();
    EXPECT_TRUE(sMeno.startsWith(S("vzor_RLFO_OD_Z8555_"))) << sMeno.toStdString();
    const QString s = QString::fromUtf8(a);
    // The attribute in the table starts with its own space, so an empty one leaves druhPrijmu="D">
    // with no gap, and a filled one gives druhPrijmu="PP" pracPomer="2">.
    EXPECT_TRUE(s.contains(S("<poistenie druhPrijmu=\"%1\"%2>\r\n<datumVzniku>01.01.2025</datumVzniku>\r\n"
                             "<datumZaniku>30.06.2026</datumZaniku>")
                               .arg(S(c.sPPV) == S("dohoda") ? S("D") : S("PP"), S(c.sPracPomer))))
        << s.toStdString();
    EXPECT_TRUE(s.contains(S("<titul>Ing.</titul>")) && s.contains(S("<pohlavie>2</pohlavie>")));
    d.k.s.owner.Exec(S("DELETE FROM ksz.subjekty WHERE cislo_subjektu = :p"), {{S("p"), z.nPracovnik}});
  }
  // Without a main contract: an agreement, a registration with no start.
  const TZam z = d.k.Zamestnanec(S("Bez Zmluvy"), S("9001011234"));
  d.Vyber(z);
  EXPECT_EQ(d.f.cmbTyp->currentText(), S("prihláška"));
  EXPECT_EQ(d.f.cmbPPV->currentText(), S("dohoda"));
}

// The other kinds' templates by their sub-type: an interruption with the tenth
// reason, a maternity leave's start and end; the version of 2010 is "0808".
TEST(REP_MZDRegListFOForm, InterruptionsAndChangesFillTheirSubTypesTemplates) {
  for (const int nRok : {2010, 2026}) {
    SCOPED_TRACE(nRok);
    TRlfo d(nRok);
    EXPECT_EQ(d.f.sTypVykazu, nRok == 2010 ? S("0808") : S("0111"));
    d.Vyber(d.Pracovnik("8555011234", "", "7", "", "", "", S("001"), QDate(nRok, 1, 1)));
    d.f.cmbTyp->setCurrentIndex(TREP_RegListFOVolby::Prerusenie);
    // The combos count from 0 and the file from 1: index 2 becomes typ="3" and index 9 becomes
    // dovod 10.
    d.f.cmbTypPrerusenia->setCurrentIndex(2);
    d.f.cmbDovodPrerusenia->setCurrentIndex(9);
    d.Datum("DATUM_PRERUS_VZNIK", QDate(nRok, 2, 1));
    d.Datum("DATUM_PRERUS_ZANIK", QDate(nRok, 2, 20));
    // Not used by the interruption's checks; it is the datumZmeny expected from the change further
    // down.
    d.Datum("DATUM_ZMENY", QDate(nRok, 2, 1));
    const QString sVerzia = S("verzia=\"%1\"").arg(d.f.sTypVykazu);
    QString s = QString::fromUtf8(d.Export());
    ASSERT_FALSE(s.isEmpty()) << d.Spravy().join(u'\n').toStdString();
    EXPECT_TRUE(s.contains(sVerzia));
    EXPECT_TRUE(s.contains(S("<prerusenie typ=\"3\" druhPrijmu=\"PP\">\r\n<datumVznikuPrerusenia>01.02.%1"
                             "</datumVznikuPrerusenia>\r\n<dovod>10</dovod>\r\n<datumZanikuPrerusenia>20.02.%1"
                             "</datumZanikuPrerusenia>")
                               .arg(nRok)))
        << s.toStdString();
    // The first sub-type has no end of the interruption. Its date is still set in the record, so
    // the missing line shows that the template decides, not the data.
    d.f.cmbDovodPrerusenia->setCurrentIndex(0);
    d.f.cmbTypPrerusenia->setCurrentIndex(0);
    s = QString::fromUtf8(d.Export());
    EXPECT_TRUE(s.contains(S("<dovod>1</dovod>")) && !s.contains(S("datumZanikuPrerusenia"))) << s.toStdString();
    d.f.cmbTyp->setCurrentIndex(TREP_RegListFOVolby::Zmena);
    // Index 4 is typ="5", the maternity leave, whose two dates stand inside the zmena element
    // while the date of the change follows it.
    d.f.cmbTypZmeny->setCurrentIndex(4);
    d.Datum("DATUM_MATER_VZNIK", QDate(nRok, 3, 1));
    d.Datum("DATUM_MATER_ZANIK", QDate(nRok, 9, 30));
    s = QString::fromUtf8(d.Export());
    EXPECT_TRUE(s.contains(S("<zmena typ=\"5\" druhPrijmu=\"PP\">\r\n<vznikMaterskej>01.03.%1</vznikMaterskej>\r\n"
                             "<zanikMaterskej>30.09.%1</zanikMaterskej>\r\n</zmena>\r\n<datumZmeny>01.02.%1"
                             "</datumZmeny>")
                               .arg(nRok)))
        << s.toStdString();
    EXPECT_TRUE(s.contains(sVerzia));
    // The firm's number 1234/5A with a street, in the other kinds' placeholders.
    EXPECT_TRUE(s.contains(S("<supisneCislo>1234</supisneCislo>\r\n<orientacneCislo>5A</orientacneCislo>")));
    // One message for each of the three exports; none was read in between, as the streams above
    // run only on failure.
    EXPECT_EQ(d.Spravy().size(), 3);
  }
}

// The print: 2012 over the form's picture with the kind's codes; from 2013 it is
// refused with the list to use, while the export still runs.
TEST(REP_MZDRegListFOForm, ThePrintRunsUpTo2012AndIsRefusedFrom2013) {
  {
    TRlfo d(2012);
    d.Vyber(d.Pracovnik("8555011234", "Hlavná", "1", "", "", "", S("001"), QDate(2012, 4, 1)));
    // Index 2 is printed as STAV=3, counted from 1 like the codes in the file.
    d.f.cmbDochodok->setCurrentIndex(2);
    d.f.edtVyplnil->setText(S("Eva Mzdárová"));
    const QString sPdf = d.k.home.File(S("rlfo.pdf"));
    // Queued as the answer to the question where to save, which the PDF output asks.
    d.k.s.prompter.aSaveFiles << sPdf;
    d.f.bCreatePDF = true;
    // The check before the run is called by hand here, in the order the dialog's confirmation
    // needs: first FBeforeOK, then FRun.
    ASSERT_TRUE(d.f.FBeforeOK());
    EXPECT_TRUE(d.f.FRun());
    EXPECT_EQ(d.Spravy(), QStringList());
    const TSYS_Report& r = d.formulare.host.frxReport;
    ASSERT_FALSE(r.Pages().empty());
    EXPECT_EQ(r.Pages().front()->Background, d.k.home.File(S("images/rlfo_0111.jpg")));
    QStringList a;
    // The codes that do not belong to a registration come out empty or as 0: no term, no
    // interruption and no change. The income is P here, while the XML writes PP.
    for (const char* s : {"TYP", "PRAC", "STAV", "POMER", "TYP_PRERUSENIA", "DOVOD_PRERUSENIA", "TYP_ZMENY", "VYPLNIL"})
      a << S(s) + u'=' + r.Variable(S(s)).toString();
    EXPECT_EQ(a, QStringList({S("TYP=PA"), S("PRAC=P"), S("STAV=3"), S("POMER="), S("TYP_PRERUSENIA=0"),
                              S("DOVOD_PRERUSENIA="), S("TYP_ZMENY=0"), S("VYPLNIL=Eva Mzdárová")}));
    const QString sText = PdfText(sPdf);
    for (const char* s : {"Nováková", "Jana", "8555011234", "01.04.2012", "Alfa & syn", "Eva Mzdárová"})
      EXPECT_TRUE(sText.contains(S(s))) << s << '\n' << sText.toStdString();
    // The first page is also rendered to a picture in the temporary folder; the check only asks
    // that the picture could be saved.
    EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(S("kolmarx-rlfo-2012.png"))));
  }
  TRlfo d(2013);
  d.Vyber(d.Pracovnik("8555011234", "Hlavná", "1", "", "", "", S("001"), QDate(2013, 4, 1)));
  d.f.bCreatePDF = true;
  EXPECT_FALSE(d.f.FRun());
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\rTlač RLFO od roku 2013 "
                                      "nie je podporovaný, na vytvorenie elektronického formátu prosím používajte "
                                      "zostavu \"Hromadný registračný list FO\" !")});
  // The refused print must leave the dialog usable, so the export is pressed on the same one.
  EXPECT_FALSE(d.Export().isEmpty());
}

// Bad input: no employee, a missing template, an unset date, an XML folder that
// cannot take the file: the message, no file, an older file intact.
TEST(REP_MZDRegListFOForm, BadInputIsRefusedWithoutAFile) {
  TRlfo d;
  const QString sBez = S("E: Pred spustením zostavy treba vybrať pracovníka !");
  EXPECT_FALSE(d.f.FBeforeOK());
  EXPECT_EQ(d.Spravy(), QStringList{sBez});
  // The button goes through the same check as the confirmation and gives the same message, once
  // for each attempt.
  EXPECT_TRUE(d.Export().isEmpty());
  EXPECT_EQ(d.Spravy(), QStringList{sBez});

  d.Vyber(d.Pracovnik("8555011234", "Hlavná", "1", "", "", ""));
  // No sub-type of the interruption is picked, so the template asked for carries the number 0 and
  // is not in the folder; the message must name it.
  d.f.cmbTyp->setCurrentIndex(TREP_RegListFOVolby::Prerusenie);
  EXPECT_TRUE(d.Export().isEmpty());
  QStringList a = d.Spravy();
  ASSERT_EQ(a.size(), 1);
  EXPECT_TRUE(a[0].startsWith(S("E: ")) && a[0].contains(S("fo_prerusenie0_0111.sbl"))) << a[0].toStdString();

  d.f.cmbTyp->setCurrentIndex(TREP_RegListFOVolby::Zrusenie);
  // The date filled in from the contract is cleared, so that the cancellation lacks the one date
  // that the message names.
  d.Datum("DATUM_VZNIKU", QDate());
  EXPECT_TRUE(d.Export().isEmpty());
  EXPECT_EQ(d.Spravy(),
            QStringList{S("E: Riadok č. 1: dátum Dátum vzniku PPV nie je vyplnený, export nie je možný !")});

  // The date is put back, otherwise the export would stop at it again and never reach the folder.
  d.Datum("DATUM_VZNIKU", QDate(2026, 3, 1));
  const QString sXml = d.k.home.File(S("XML"));
  ASSERT_TRUE(QDir(sXml).removeRecursively());
  {
    // A plain file takes the folder's name, so the folder can be neither used nor created. The
    // block closes the file, and thereby writes its content, before the export runs.
    QFile f(sXml);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("subor");
  }
  // Pressed directly instead of through Export, which reads the folder's listing and would say
  // nothing about the file standing in its place.
  d.f.btnExport->click();
  a = d.Spravy();
  ASSERT_EQ(a.size(), 1);
  EXPECT_TRUE(a[0].startsWith(S("E: "))) << a[0].toStdString();
  EXPECT_EQ(CitajSubor(sXml), QByteArray("subor"));
}

} // namespace
