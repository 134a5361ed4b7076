/*
 * Drives the annual summary's dialog for tests. The constructor fixes the clock, copies templates
 * and pictures into the temporary program folder, and only then creates and initialises the form.
 * Test data go through the client k straight into the database, so they have to be written before
 * the form reads them. Uprava arms a handler for the modal review and has to come before the call
 * that opens it, as Pdf does before FRun.
 */
#include "SuhrnnyDialog.h"

#include "support/ModalWindow.h"
#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/ui/forms/SYS_RiadkyForm.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TSuhrnnyDialog::TSuhrnnyDialog() : k(2026, 13) {
  TSYS_Hodiny::Nastav([] { return QDateTime(QDate(2027, 1, 20), QTime(9, 0)); });
  QDir().mkpath(k.home.File(S("images")));
  QStringList aSubory{S("reports/frx_mzd_suhrnny_dovera.xml"), S("reports/frx_mzd_suhrnny_vszp.xml"),
                      S("reports/frx_mzd_suhrnny_union.xml")};
  // Adds eight pictures, two each for 24 and 25 and four for 27, from images/rzzp_24_1.jpg to
  // images/rzzp_27_4.jpg.
  for (const auto& [sKod, nStran] : {std::pair{"24", 2}, {"25", 2}, {"27", 4}})
    for (int i = 1; i <= nStran; ++i)
      aSubory << S("images/rzzp_%1_%2.jpg").arg(S(sKod)).arg(i);
  for (const QString& s : aSubory)
    QFile::copy(SourceDir() + u'/' + s, k.home.File(s));
  f.FormCreate();
  bInit = f.FInit(902, 902);
}

TSuhrnnyDialog::~TSuhrnnyDialog() { TSYS_Hodiny::Nastav({}); }

TZdravKlient::TZamestnanec TSuhrnnyDialog::Zamestnanec(const QString& sPriezvisko, const QString& sMeno,
                                                       const QString& sRc) {
  const auto z = k.Zamestnanec(sPriezvisko + u' ' + sMeno, sRc);
  k.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET priezvisko = :p, meno = :m WHERE cislo_subjektu = :z"),
                 {{S("p"), sPriezvisko}, {S("m"), sMeno}, {S("z"), z.nPracovnik}});
  return z;
}

void TSuhrnnyDialog::Obdobie(const TZdravKlient::TZamestnanec& z, const QString& sDruh, const QDate& dOd,
                             const QDate& dDo) {
  // The line number runs on across employees, so the second employee's first line may be 2, not 1.
  k.m.Zmluva(z, ++nZmluv, sDruh, dOd, dDo);
}

void TSuhrnnyDialog::Mesiac(const TZdravKlient::TZamestnanec& z, int nMesiac, const TZdravKlient::TStlpce& aStlpce,
                            int nZp) {
  TZdravKlient::TStlpce a{
      {S("zakfond_zdr_u"), 1000}, {S("zakfond_zdr"), 1000}, {S("fond_zdr"), 50}, {S("fond_zdr_pod"), 100}};
  // Appending can leave a column in the list twice. Vypocet merges the list in order and the last
  // value wins: fond_zdr 50 followed by 70 is stored as 70.
  a += aStlpce;
  k.Vypocet(z, nMesiac, a, nZp);
  k.Uvazok(z, nMesiac, S("001"));
}

void TSuhrnnyDialog::Uprava(std::function<void(TSYS_RiadkyForm&)> fUprava) {
  bUpravene = false;
  // The handler runs after this method has returned, so it holds its own copy of fUprava.
  OnModalWindow([this, fUprava](QWidget* w) {
    auto* p = qobject_cast<TSYS_RiadkyForm*>(w);
    ASSERT_NE(p, nullptr);
    bUpravene = true;
    if (fUprava)
      fUprava(*p);
    QTest::keyClick(p, Qt::Key_Escape);
    // A form still visible after Escape is rejected here, so that its modal loop ends and the test
    // goes on.
    if (p->isVisible())
      p->reject();
  });
}

QString TSuhrnnyDialog::Pdf(const QString& sNazov) {
  const QString sPdf = k.home.File(sNazov);
  k.s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  Uprava();
  f.FRun();
  EXPECT_TRUE(bUpravene);
  return sPdf;
}

QByteArray TSuhrnnyDialog::Subor(const QString& sSubor) const { return CitajSubor(Cesta(sSubor)); }

QStringList TSuhrnnyDialog::Spravy() {
  QStringList a;
  const QStringList aVsetky = k.s.MessageTexts();
  // nPrecitane outlives the call: with two messages read and a third arrived, the next call
  // returns just the third.
  for (; nPrecitane < aVsetky.size(); ++nPrecitane)
    a << aVsetky[nPrecitane];
  return a;
}

void TSuhrnnyDialog::Poistovna(const QString& sKod) {
  // The constructor's FInit ran before a test could register insurers of its own, so the form is
  // initialised again before the combo is searched.
  f.FInit(902, 902);
  f.cmbZostava->setCurrentIndex(f.cmbZostava->findText(sKod + S(" - Poisťovňa ") + sKod));
}
