/*
 * Drives the irregular incomes dialog over a prepared payroll client. The constructor adds the
 * report's files to the folders k has made and opens the form; a test then writes data with
 * Rozpocet, picks the month with Mesiac and reads the result through Export and Spravy.
 */
#include "VppDialog.h"

#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "system/data/connection/SYS_Params.h"

#include <QComboBox>
#include <QFile>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TVppDialog::TVppDialog(int nRok, int nMzdyMesiac) : k(nRok, nMzdyMesiac) {
  k.s.AsOwner(S("UPDATE ksz.vykaz_adresy SET hodnota = 'http://socpoist.test.invalid' WHERE vykaz = 'VPP'"));
  for (const char* s : {"reports/frx_mzd_np_0322.xml", "reports/frx_mzd_npp_0322.xml", "images/vp_0322.jpg",
                        "images/vpp_0322.jpg"})
    QFile::copy(SourceDir() + u'/' + S(s), k.home.File(S(s)));
  f.FormCreate();
  f.FInit(930, 930);
}

void TVppDialog::Mesiac(int nMesiac) {
  // The combo box counts from 0, so March (3) is index 2. The handler is called after the index is
  // set and so sees the new month.
  f.cmbDo->setCurrentIndex(nMesiac - 1);
  f.cmbDoChange();
}

void TVppDialog::Rozpocet(const TMzdyZamestnanci::TZamestnanec& z, int nMesiac,
                          const QList<TSocPoistKlient::TStlpce>& aRiadky, const QString& sKurzarbeit) {
  k.Uvazok(z, nMesiac, 1, S("001"), {{S("np"), S("A")}, {S("kurzarbeit"), sKurzarbeit}, {S("icpv"), S("100200300400")}});
  const int nHlavicka = k.m.Register(935, k.nRok, S("NP"));
  k.s.owner.Exec(S("INSERT INTO ksz.mzd_np_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac) VALUES (:h, :p, 1, :m)"),
                 {{S("h"), nHlavicka}, {S("p"), z.nPracovnik}, {S("m"), nMesiac}});
  // Lines are numbered from 1 in the order of aRiadky.
  int nRiadok = 0;
  for (const auto& aStlpce : aRiadky) {
    QStringList aMena{S("cislo_subjektu"), S("riadok")}, aHodnoty{S(":cislo_subjektu"), S(":riadok")};
    TSYS_Params p;
    p.Set(S("cislo_subjektu"), nHlavicka);
    p.Set(S("riadok"), ++nRiadok);
    for (const auto& [sStlpec, v] : aStlpce) {
      // Nothing is filtered here, unlike in Vloz: a line must not name cislo_subjektu or riadok
      // itself, since PostgreSQL rejects a column listed twice.
      aMena << sStlpec;
      aHodnoty << S(":") + sStlpec;
      p.Set(sStlpec, v);
    }
    k.s.owner.Exec(S("INSERT INTO ksz.mzd_np_polozka (%1) VALUES (%2)").arg(aMena.join(S(", ")), aHodnoty.join(S(", "))),
                   p);
  }
}

// sSubor only selects the file to read back; the form is not told the name.
QByteArray TVppDialog::Export(const QString& sSubor) {
  f.btnExportClick();
  return CitajSubor(Xml(sSubor));
}

QStringList TVppDialog::Spravy() { return k.s.prompter.SpravyOd(nPrecitane); }
