#include "SocPoistDialog.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

// The monthly premium report of the years up to 2012, filled into the installed
// text templates.

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const QByteArray aBom("\xEF\xBB\xBF");

// The dialog of month nMesiac of nRok with the installed templates, the firm
// "A&B <x>" and a telephone filling its 50 characters with two trailing blanks (the
// column holds no more), no street in the configuration (the
// house number 12, the second part 3a), no fax, the bank and its account; a
// contract of employment and an agreement, named so that the agreement comes
// first; filled in on 5 December nRok by "Mzdová účtovníčka".
struct TSablona : TSocPoistDialog {
  TSablona(int nRok, int nMesiac, bool bOpravny) : TSocPoistDialog(nRok, 13) {
    for (const char* s : {"images/socpoist_0808.sbl", "images/socpoist_0111.sbl"})
      EXPECT_TRUE(QFile::copy(SourceDir() + u'/' + S(s), k.home.File(S(s)))) << s;
    k.Firma(S("A&B <x>"));
    k.s.owner.Exec(S("UPDATE ksz.firma SET telefon = :t, email = 'mzdy@ab.sk' WHERE rok = :rok"),
                   {{S("t"), S("02/123456 ") + QString(38, u'9') + S("  ")}, {S("rok"), nRok}});
    const int nBanka = k.m.Register(901, nRok, S("0900"));
    k.s.owner.Exec(S("UPDATE ksz.subjekty SET nazov = 'Slovenská sporiteľňa' WHERE cislo_subjektu = :p"),
                   {{S("p"), nBanka}});
    k.Konfiguracia({{S("banka"), nBanka}, {S("ucet"), S("0011223344")}, {S("ulica2"), QVariant()},
                    {S("cislo21"), S("12")}, {S("cislo22"), S("3a")}, {S("stat"), S("SK")}, {S("fax"), QVariant()}});
    const auto a = k.Zamestnanec(S("Zelená Zora"), S("8556011111"));
    k.Zmluva(a, 1, S("001"));
    k.Uvazok(a, nMesiac, 1, S("001"),
             {{S("zakfond_nem"), 800}, {S("zakfond_sta"), 800}, {S("zakfond_inv"), 800}, {S("zakfond_nez"), 800},
              {S("zakfond_ura"), 800}, {S("zakfond_gar"), 800}, {S("zakfond_rez"), 800}, {S("fond_nem"), S("11.20")},
              {S("fond_nem_pod"), S("11.20")}, {S("fond_sta"), 32}, {S("fond_sta_pod"), 112},
              {S("fond_inv"), S("24.00")}, {S("fond_inv_pod"), 24}, {S("fond_nez"), 8}, {S("fond_nez_pod"), 4},
              {S("fond_ura_pod"), S("6.40")}, {S("fond_gar_pod"), 2}, {S("fond_rez_pod"), S("38.005")},
              {S("d_kal"), 31}});
    k.Vypocet(a, nMesiac, 1);
    const auto b = k.Zamestnanec(S("Adamec Adam"), S("7001012222"));
    k.Zmluva(b, 1, S("004"));
    k.Uvazok(b, nMesiac, 1, S("004"),
             {{S("rozsahsp"), S("1201111")}, {S("zakfond_nem"), 200}, {S("zakfond_sta"), 200}, {S("fond_sta"), 8},
              {S("fond_sta_pod"), 28}, {S("d_kal"), 31}});
    k.Vypocet(b, nMesiac, 1);
    Mesiac(nMesiac);
    f.cmbTyp_Vykazu->setCurrentIndex(bOpravny ? 1 : 0);
    f.edtVyplnil->setText(S("Mzdová účtovníčka"));
    f.tblParam.FieldByName(S("VYPLNENIE")).SetAsDateTime(QDateTime(QDate(nRok, 12, 5), QTime()));
  }
};

QString Text(const QByteArray& a) { return QString::fromUtf8(a.mid(aBom.size())); }

} // namespace

// October 2011, corrective, two rows: the file of the template of 2011, byte for
// byte as reviewed against the placeholders' list (the byte-order mark, every line
// ended by CR LF): no street drops its lines and leaves the house number alone, no
// fax drops its line, the telephone trimmed, the firm "A&B <x>" as
// "A&amp;B x", the employee line repeated per row in the order of names, the
// agreement "D"; the pfp fund is nowhere.
TEST(REP_MZDSocPoistSablona, October2011CorrectiveFromTheTemplate) {
  TSablona d(2011, 10, true);
  const QString sSubor = S("vzor_MVPP_201110_O.xml");
  const QByteArray a = d.Export(sSubor);
  EXPECT_EQ(d.Spravy(), QStringList{S("W: Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + d.Xml(sSubor)});
  EXPECT_EQ(d.f.sTypVykazu, S("0111"));
  EXPECT_TRUE(a.startsWith(aBom));
  EXPECT_EQ(GoldenDiff(S("tests/reports/insurance/golden/") + sSubor, a), QString());
  EXPECT_EQ(RunTool(S("xmllint"), {S("--noout"), d.Xml(sSubor)}), QString());
  const QString s = Text(a);
  EXPECT_TRUE(s.contains(S("<nazov>A&amp;B x</nazov>")));
  EXPECT_TRUE(s.contains(S("<telefon>02/123456 ") + QString(38, u'9') + S("</telefon>")));
  EXPECT_FALSE(s.contains(S("<ulica>")));
  EXPECT_FALSE(s.contains(S("<fax>")));
  EXPECT_EQ(s.count(S("<zamestnanec ")), 2);
}

// With a street and no first part of the house number, that line is dropped and
// the second part's is written; a month without rows has no employee line, its
// counts "0" and amounts "0.00"; 2010 reads the template of 2008.
TEST(REP_MZDSocPoistSablona, StreetLinesEmptyMonthAndTheOlderTemplate) {
  {
    TSablona d(2012, 3, false);
    d.k.Konfiguracia({{S("ulica2"), S("Dlhá")}, {S("cislo21"), QVariant()}, {S("cislo22"), QVariant()}});
    d.k.s.AsOwner(S("DELETE FROM ksz.mzd_uvazok"));
    const QString s = Text(d.Export(S("vzor_MVPP_201203_R.xml")));
    d.Spravy();
    EXPECT_TRUE(s.contains(S("            <ulica>Dlhá</ulica>\r\n            <orientacneCislo></orientacneCislo>\r\n")))
        << s.toStdString();
    EXPECT_FALSE(s.contains(S("supisneCislo")));
    EXPECT_FALSE(s.contains(S("<zamestnanec")));
    EXPECT_TRUE(s.contains(S("<np pocet=\"0\" zamtel=\"0.00\" zamnec=\"0.00\"/>"))) << s.toStdString();
    EXPECT_TRUE(s.contains(S("<spoluPoistne>0.00</spoluPoistne>")));
    EXPECT_TRUE(s.contains(S("<typVykazu>R</typVykazu>")));
  }
  TSablona d(2010, 6, false);
  const QString s = Text(d.Export(S("vzor_MVPP_201006_R.xml")));
  d.Spravy();
  EXPECT_EQ(d.f.sTypVykazu, S("0808"));
  EXPECT_TRUE(s.contains(S("<mvpp verzia=\"0808\">"))) << s.toStdString();
}

// A template of the test's own: two placeholders on a line and one twice, a line
// without placeholders copied as it stands, an empty line and an empty e-mail's
// line gone, a national letter read in Windows-1250.
TEST(REP_MZDSocPoistSablona, PlaceholdersOfALine) {
  TSablona d(2012, 4, false);
  d.k.s.owner.Exec(S("UPDATE ksz.firma SET email = NULL WHERE rok = 2012"));
  const QString sSablona = d.k.home.File(S("images/socpoist_0111.sbl"));
  QFile::remove(sSablona);
  ZapisSubor(sSablona, QByteArray("<a>||P05||-||P04||</a>\r\n\r\n<b>||P06||/||P06||</b>\r\n"
                                  "<c>\xBE\x9A\xE8</c>\r\n<d>||P16||</d>\r\n<e pc=\"||P42||\" d=\"||P45||\"/>\r\n"));
  EXPECT_EQ(Text(d.Export(S("vzor_MVPP_201204_R.xml"))),
            S("<a>R-042012</a>\r\n<b>12345678/12345678</b>\r\n<c>ľšč</c>\r\n<e pc=\"1\" d=\"D\"/>\r\n"
              "<e pc=\"2\" d=\"PP\"/>\r\n"));
}

// A missing template is reported with its path and nothing is written, an older
// file stays as it was; so does a version without an XML folder to write to.
TEST(REP_MZDSocPoistSablona, MissingTemplateOrFolderLeavesTheOlderFile) {
  TSablona d(2012, 5, false);
  const QString sSubor = S("vzor_MVPP_201205_R.xml");
  ZapisSubor(d.Xml(sSubor), "stary");
  QFile::remove(d.k.home.File(S("images/socpoist_0111.sbl")));
  EXPECT_EQ(d.Export(sSubor), QByteArray("stary"));
  EXPECT_EQ(d.Spravy(), QStringList{S("E: Šablóna výkazu %1 sa nedá otvoriť !")
                                        .arg(d.k.home.File(S("images/socpoist_0111.sbl")))});

  EXPECT_TRUE(QFile::copy(SourceDir() + S("/images/socpoist_0111.sbl"), d.k.home.File(S("images/socpoist_0111.sbl"))));
  QDir(d.k.home.File(S("XML"))).removeRecursively();
  ZapisSubor(d.k.home.File(S("XML")), "subor");
  d.f.btnExportClick();
  const QStringList a = d.Spravy();
  ASSERT_EQ(a.size(), 1);
  EXPECT_TRUE(a[0].startsWith(S("E: "))) << a[0].toStdString();
  EXPECT_EQ(CitajSubor(d.k.home.File(S("XML"))), QByteArray("subor"));
}
