/*
 * Sets up the monthly health report's dialog for tests and reads back what it leaves behind. The
 * constructor fixes the clock, puts the report templates and pictures into the temporary program
 * folder, then creates and initialises the form, keeping the result in bInit. Zamestnanci writes
 * the sample payslips through k, and Subor and Spravy return the batch and the new messages.
 */
#include "ZdravDialog.h"

#include "support/SourceDir.h"
#include "support/SuborTestu.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/data/connection/SYS_Params.h"

#include <QDir>
#include <QFile>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TZdravDialog::TZdravDialog(int nRok, int nMzdyMesiac) : k(nRok, nMzdyMesiac) {
  // The year is captured by value because the clock is asked long after the constructor ends; 2026
  // gives 10 January 2027, 9:00.
  TSYS_Hodiny::Nastav([nRok] { return QDateTime(QDate(nRok + 1, 1, 10), QTime(9, 0)); });
  QDir().mkpath(k.home.File(S("images")));
  for (const char* s : {"reports/frx_mzd_mesacny_vykaz_vszp_0518.xml", "reports/frx_mzd_mesacny_vykaz_zppriloha.xml",
                        "images/25_vszp_0518.jpg", "reports/frx_mzd_mesacny_vykaz_dovera_0518.xml",
                        "images/23_dovera_0518.jpg", "reports/frx_mzd_mesacny_vykaz_union_0518.xml", "images/27_union_0518.jpg"})
    QFile::copy(SourceDir() + u'/' + S(s), k.home.File(S(s)));
  f.FormCreate();
  bInit = f.FInit(930, 930);
}

TZdravDialog::~TZdravDialog() { TSYS_Hodiny::Nastav({}); }

QByteArray TZdravDialog::Subor(const QString& sSubor) const { return CitajSubor(Cesta(sSubor)); }

QStringList TZdravDialog::Spravy() {
  QStringList a;
  const QStringList aVsetky = k.s.MessageTexts();
  for (; nPrecitane < aVsetky.size(); ++nPrecitane)
    a << aVsetky[nPrecitane];
  return a;
}

void TZdravDialog::Zamestnanci(int nMesiac) {
  const auto a = k.Zamestnanec(S("Adam Peter"), S("8001011111"));
  k.Vypocet(a, nMesiac, TZdravKlient::Platitel());
  k.Uvazok(a, nMesiac, S("001"));
  const auto b = k.Zamestnanec(S("Bača Ján"), S("9002029999"), S("9002022222"));
  // fond_zdr stands twice in this sum, 50 from Platitel and then 54.20; the merge in Vypocet keeps
  // the later 54.20.
  k.Vypocet(b, nMesiac,
            TZdravKlient::Platitel() + TZdravKlient::TStlpce{{S("fond_zdr"), CurrVar(Currency(QStringView(u"54.20")))},
                                                              {S("invalidita"), 1},
                                                              {S("plat_13_14"), 740}});
  k.Uvazok(b, nMesiac, S("001"));
  // The null birth number makes this the employee without one; he gets a payslip but no contract
  // row.
  k.Vypocet(k.Zamestnanec(S("Cyril bez rodného čísla"), QString()), nMesiac, TZdravKlient::Platitel());
}
