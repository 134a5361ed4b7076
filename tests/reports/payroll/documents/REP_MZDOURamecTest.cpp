#include "DokumentyKlient.h"
#include "reports/payroll/documents/REP_MZDOURamec.h"
#include "support/ReportTools.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const struct {
  std::function<std::unique_ptr<TREP_MZDOURamec>()> fNovy;
  const char *sNazov, *sObrazok;
  bool bVypracovalVidno;
} aDokumenty[] = {
    {[] { return std::make_unique<TREP_MZDOUPotvrdenieForm>(); }, "Potvrdenie o spracúvaní osobných údajov",
     "mz_ou_potvrdenie", true},
    {[] { return std::make_unique<TREP_MZDOUOboznamenieForm>(); }, "Oboznámenie k spracúvaniu osobných údajov",
     "mz_ou_oboznamenie", false},
};

// The dialog as the launcher makes it for the marked employees aOznacene and the
// current one.
std::unique_ptr<TREP_MZDOURamec> Otvor(const decltype(aDokumenty[0])& d, const QList<int>& aOznacene, int nAkt) {
  auto f = d.fNovy();
  f->FormCreate();
  f->aSubjekty = aOznacene;
  f->nPocetSub = int(aOznacene.size());
  f->nSubjektAkt = nAkt;
  EXPECT_TRUE(f->FInit(902, 902));
  return f;
}

} // namespace

// Three marked employees print three copies of the three pages, by surname, the
// title before the names; with "aktuálny záznam" the current one alone; the employer's
// contact and the hidden fields of the notice reach the documents.
TEST(REP_MZDOURamec, OneCopyPerMarkedEmployeeBySurname) {
  TDokumentyKlient k;
  k.Firma({{S("telefon"), S("  ")}, {S("mobil"), S("0905 111 222")}, {S("email"), S("a@b.sk")}});
  const int nZ = k.Zamestnanec(S("Zelený"), {{S("priezvisko"), S("Zelený")}, {S("meno"), S(" Peter ")}});
  const int nA = k.Zamestnanec(S("Adamová"), {{S("priezvisko"), S("Adamová")}, {S("meno"), S("Eva")}, {S("titul"), S("Ing.")}});
  const int nM = k.Zamestnanec(S("Malý"), {{S("priezvisko"), S("Malý")}, {S("meno"), S("Ján")}, {S("titul"), S("")}});
  for (const auto& d : aDokumenty) {
    for (const bool bVsetky : {true, false}) {
      const auto f = Otvor(d, bVsetky ? QList<int>{nZ, nA, nM} : QList<int>{nM}, nM);
      EXPECT_EQ(f->windowTitle(), S(d.sNazov));
      EXPECT_EQ(f->rbtVsetky->isChecked(), bVsetky);
      EXPECT_EQ(f->Editor("edtVypracoval")->isVisibleTo(f.get()), d.bVypracovalVidno);
      EXPECT_EQ(static_cast<QLineEdit*>(f->Editor("edtKontakt"))->text(), S("a@b.sk   0905 111 222"));
      const QString sPdf = k.home.File(S("ou.pdf"));
      k.s.prompter.aSaveFiles << sPdf;
      f->bCreatePDF = true;
      f->FRun();
      EXPECT_EQ(k.s.MessageTexts(), QStringList());
      EXPECT_EQ(k.Premenna("ADRESA"), S("Hlavná 5 81101 Bratislava"));
      EXPECT_EQ(k.Premenna("MIESTO"), S("Bratislava"));
      EXPECT_EQ(k.Premenna("ZODP"), S("Nie je určená."));
      EXPECT_EQ(k.Premenna("KONTAKT"), S("a@b.sk   0905 111 222"));
      EXPECT_EQ(k.Premenna("TELEFON"), S("  ")) << "the hidden telephone still reaches the notice";
      const QStringList aStrany = PdfText(sPdf).split(u'\f', Qt::SkipEmptyParts);
      const QStringList aMena = bVsetky ? QStringList{S("Ing. Eva Adamová"), S("Ján Malý"), S("Peter Zelený")}
                                        : QStringList{S("Ján Malý")};
      ASSERT_EQ(aStrany.size(), aMena.size() * 3) << d.sNazov;
      for (int i = 0; i < aStrany.size(); ++i)
        EXPECT_TRUE(aStrany[i].simplified().contains(aMena[i / 3])) << i << ' ' << aStrany[i].toStdString();
      EXPECT_TRUE(aStrany[0].contains(S("Alfa s.r.o."))) << aStrany[0].toStdString();
      QFile::remove(sPdf);
    }
  }
}

// "všetky označené záznamy" with nothing marked gives no rows, and so no document:
// the print says it has no page and writes nothing.
TEST(REP_MZDOURamec, NothingMarkedGivesNoRows) {
  TDokumentyKlient k;
  k.Zamestnanec(S("Malý"), {{S("priezvisko"), S("Malý")}});
  EXPECT_EQ(TREP_MZDOURamec::Zamestnanci({})->RecordCount(), 0);
  const auto f = Otvor(aDokumenty[0], {}, 0);
  f->rbtVsetky->setChecked(true);
  const QString sPdf = k.home.File(S("ou.pdf"));
  k.s.prompter.aSaveFiles << sPdf;
  f->bCreatePDF = true;
  f->FRun();
  ASSERT_EQ(k.s.MessageTexts().size(), 1);
  EXPECT_TRUE(k.s.MessageTexts()[0].startsWith(S("Chyba pri vytváraní zostavy !"))) << k.s.MessageTexts()[0].toStdString();
  EXPECT_FALSE(QFile::exists(sPdf));
}

// The employer's contact: the e-mail, three blanks and the telephone, or the mobile
// when the telephone is blank; what is missing leaves no blanks at either end.
TEST(REP_MZDOURamec, ContactOfTheEmployer) {
  const struct {
    const char *sEmail, *sTelefon, *sMobil, *sKontakt;
  } aPripady[] = {{"a@b.sk", "02 123", "0905", "a@b.sk   02 123"},
                  {"a@b.sk", "  ", "0905 111 222", "a@b.sk   0905 111 222"},
                  {"", "02 123", "0905", "02 123"},
                  {"a@b.sk", "", "", "a@b.sk"},
                  {"", "", "", ""}};
  for (const auto& p : aPripady)
    EXPECT_EQ(TREP_MZDOURamec::Kontakt(S(p.sEmail), S(p.sTelefon), S(p.sMobil)), S(p.sKontakt)) << p.sKontakt;
}
