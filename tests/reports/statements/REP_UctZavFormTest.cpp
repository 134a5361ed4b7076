#include "reports/statements/REP_UctZavForm.h"
#include "reports/statements/REP_UctZavMUJForm.h"
#include "reports/statements/VykazDialog.h"
#include "support/QStringPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The example firm's statements of November 2025 in both layouts: the business
// entity's in folder 61, the micro entity's in folder 62, each with an asset line,
// a liability line and a profit and loss line.
template <class TForm>
struct TZavierka : TVykazDialog {
  TForm dialog;
  explicit TZavierka(int nRok = 2025) : TVykazDialog(nRok) {
    Firma();
    k.Zostatok("021001", nRok, "2000", "0", 3, "500", "0");
    k.Zostatok("081001", nRok, "0", "600", 9, "0", "100");
    k.Zostatok("411001", nRok, "0", "1234", 10, "0", "50");
    k.Zostatok("501001", nRok, "0", "0", 11, "70.5", "0");
    k.Zostatok("501001", nRok - 1, "0", "0", 12, "80", "0");
    for (int z : {nZlozkaZavierkyPU, nZlozkaZavierkyMUJ}) {
      const bool bMikro = z == nZlozkaZavierkyMUJ;
      k.Riadok(z, "SUV", bMikro ? "23" : "3", "N", true, {{"021001"}, {"081001", 0, true}});
      k.Riadok(z, "SUV", bMikro ? "46" : "80", "N", false, {{"411001"}});
      k.Riadok(z, "VYS", bMikro ? "39" : "5", "N", false, {{"501001"}});
      k.Riadok(z, "VYS", "2", "N", false, {{"501001"}});
    }
    dialog.FormCreate();
    EXPECT_TRUE(dialog.FInit(59, 61));
    dialog.cmbMesiac->setCurrentIndex(10);
    dialog.chkBez->setChecked(false);
    dialog.edtZostaveny->setDate(QDate(2026, 2, 27));
    dialog.chkSchvaleny->setChecked(false);
    dialog.cmbEDane->setCurrentIndex(2); // the file only
  }
  QString Xml() const { return QString::fromUtf8(Obsah(QStringLiteral("XML"))); }
};

} // namespace

TEST(REP_UctZavForm, DefaultsOfTheDialog) {
  TVykazDialog t(2025);
  t.k.Zostatok("021001", 2025, "1", "0");
  t.k.s.AsOwner(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny) VALUES "
                               "(9, 2025, 'D', 'D', localtimestamp, localtimestamp)"));
  TREP_UctZavForm dialog;
  dialog.FormCreate();
  ASSERT_TRUE(dialog.FInit(59, 61));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Účtovná závierka v PÚ"));
  EXPECT_EQ(dialog.cmbZav2->currentText(), QStringLiteral("veľká"));
  EXPECT_TRUE(dialog.chkBez->isChecked());
  EXPECT_EQ(dialog.cmbEDane->currentText(), QStringLiteral("Otvoriť v eDane JAVA"));
  ASSERT_NE(dialog.lblNeprevzate, nullptr);
  TREP_UctZavMUJForm mikro;
  mikro.FormCreate();
  ASSERT_TRUE(mikro.FInit(59, 62));
  EXPECT_EQ(mikro.windowTitle(), QStringLiteral("Účtovná závierka pre MÚJ"));
  EXPECT_EQ(mikro.cmbZav2, nullptr);
  // The statements ("závierka") are drawn up and approved in the feminine.
  for (const TREP_VykazForm* p : {static_cast<const TREP_VykazForm*>(&dialog), static_cast<const TREP_VykazForm*>(&mikro)})
    EXPECT_EQ(QStringList({p->chkZostaveny->text(), p->chkSchvaleny->text()}),
              QStringList({QStringLiteral("Zostavená dňa"), QStringLiteral("Schválená dňa")}))
        << p->windowTitle().toStdString();
}

// The statements of a business entity, byte for byte, and valid against the
// published schema.
TEST(REP_UctZavForm, ExportOfNovember) {
  TZavierka<TREP_UctZavForm> t;
  t.dialog.btnExport->click();
  const QString sSubor = t.Subor(QStringLiteral("XML"));
  ASSERT_FALSE(sSubor.isEmpty()) << t.k.s.Messages().toStdString();
  EXPECT_TRUE(sSubor.endsWith(QStringLiteral("/XML/firma_uctovna_zavierka_pu_") +
                              QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(".xml")));
  const QString sVzor = TVykazDialog::Vzor(QStringLiteral("uctovna_zavierka_pu.xml"), t.Obsah(QStringLiteral("XML")));
  EXPECT_EQ(sVzor, QString()) << sVzor.toStdString();
  EXPECT_EQ(TVykazDialog::Schema(sSubor, QStringLiteral("uzpod-2014.xsd")), QString());
  const QString sXml = t.Xml();
  for (const char* s : {"<den>30</den>", "<mesiac>11</mesiac>", "<rok>2025</rok>", "<k1>62</k1>", "<k2>01</k2>",
                        "<k3>0</k3>", "<ico>35123456</ico>", "<riadok>ALFA &amp; BETA S.R.O.</riadok>",
                        "<riadok>OBCHODNÝ REGISTER MESTSKÉHO SÚDU BRATISLAVA III</riadok>",
                        "<datZostavenia>27.02.2026</datZostavenia>", "<datSchvalenia></datSchvalenia>",
                        "<velka>1</velka>"})
    EXPECT_TRUE(sXml.contains(QString::fromUtf8(s))) << s;
}

// The activity code's three parts, whatever was typed.
TEST(REP_UctZavForm, ActivityCodeParts) {
  const struct {
    const char *sNace, *k1, *k2, *k3;
  } aCases[] = {{"47.11.0", "47", "11", "0"}, {"4711", "47", "11", ""}, {"", "", "", ""}};
  for (const auto& c : aCases) {
    TREP_HlavickaVykazu h;
    h.sNace = QString::fromLatin1(c.sNace);
    EXPECT_EQ(h.Nace(), QStringList({QString::fromLatin1(c.k1), QString::fromLatin1(c.k2), QString::fromLatin1(c.k3)}))
        << c.sNace;
  }
}

TEST(REP_UctZavForm, YearsBefore2014AreNotExported) {
  TZavierka<TREP_UctZavForm> t(2013);
  t.dialog.btnExport->click();
  EXPECT_EQ(t.k.s.Messages(), QStringLiteral("Zostava je podporovaná od roku 2014 !"));
  EXPECT_EQ(t.Subor(QStringLiteral("XML")), QString());
}

namespace {

// The lines of the page printed to PDF that are among aHladane, in their order;
// the dialog says nothing, writes no FDF and hands nothing to a viewer.
template <class TForm> QStringList Vytlacene(const QStringList& aHladane) {
  TZavierka<TForm> t;
  const QString sPdf = t.Pdf(t.dialog);
  EXPECT_TRUE(t.dialog.FRun());
  EXPECT_EQ(t.k.s.Messages(), QString());
  EXPECT_EQ(t.Subor(QStringLiteral("FDF")), QString());
  EXPECT_TRUE(t.aOtvorene.isEmpty());
  return TFormularHost::Riadky(sPdf, aHladane);
}

} // namespace

// The print buttons give a page of our own with both statements of each layout:
// the balance sheet's rows with their four or two columns, then the profit and
// loss account's, each up to its form's last line.
TEST(REP_UctZavForm, PrintsBothStatementsOnAPage) {
  const QStringList aPU = {QStringLiteral("Súvaha"), QStringLiteral("03 3 2500 700 1800 1400"),
                           QStringLiteral("80 80 1284 1234"), QStringLiteral("Výkaz ziskov a strát"),
                           QStringLiteral("02 2 71 80"), QStringLiteral("05 5 71 80")};
  EXPECT_EQ(Vytlacene<TREP_UctZavForm>(aPU), aPU);
  // The micro entity's lines 46 and 39 lie beyond its forms' 45 and 38 lines.
  const QStringList aMUJ = {QStringLiteral("Súvaha"), QStringLiteral("23 23 1800 1400"),
                            QStringLiteral("Výkaz ziskov a strát"), QStringLiteral("02 2 71 80")};
  EXPECT_EQ(Vytlacene<TREP_UctZavMUJForm>(aMUJ + QStringList{QStringLiteral("46 46 1284 1234"),
                                                             QStringLiteral("39 39 71 80")}),
            aMUJ);
}

// The micro entity's statements read folder 62 alone: its line 23 has two cells,
// its lines beyond 45 and 38 never reach the file.
TEST(REP_UctZavMUJForm, ExportReadsItsOwnLayout) {
  TZavierka<TREP_UctZavMUJForm> t;
  t.dialog.btnExport->click();
  ASSERT_FALSE(t.Subor(QStringLiteral("XML")).isEmpty()) << t.k.s.Messages().toStdString();
  EXPECT_TRUE(t.Subor(QStringLiteral("XML")).contains(QStringLiteral("/XML/firma_uctovna_zavierka_muj_")));
  const QString sVzor = TVykazDialog::Vzor(QStringLiteral("uctovna_zavierka_muj.xml"), t.Obsah(QStringLiteral("XML")));
  EXPECT_EQ(sVzor, QString()) << sVzor.toStdString();
  const QString sXml = t.Xml();
  EXPECT_TRUE(sXml.contains(QStringLiteral("<r23>\r\n\t\t\t\t<s1>1800</s1>\r\n\t\t\t\t<s2>1400</s2>\r\n\t\t\t</r23>")))
      << sXml.toStdString();
  EXPECT_FALSE(sXml.contains(QStringLiteral("<r46>")));
  const QString sVykaz = sXml.section(QStringLiteral("<ucMuj2VykazZS>"), 1);
  EXPECT_TRUE(sVykaz.contains(QStringLiteral("<r38>")));
  EXPECT_FALSE(sVykaz.contains(QStringLiteral("<r39>")));
  EXPECT_FALSE(sXml.contains(QStringLiteral("<mala>")));
  // Folder 61's rows are not the micro entity's: its row 3 stays empty here.
  EXPECT_TRUE(sXml.contains(QStringLiteral("<r03>\r\n\t\t\t\t<s1></s1>")));
}
