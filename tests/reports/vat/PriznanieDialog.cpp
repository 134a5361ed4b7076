/*
 * Sets up and tears down the surroundings a VAT return dialog runs in, opens the dialog and
 * compares output with golden files. The constructor replaces process-wide state (working year,
 * database name, document opener, clock) and the destructor undoes this, so environments must not
 * overlap in time. Otvor can rely on the setup being complete because it is done by the base
 * class.
 */
#include "reports/vat/PriznanieDialog.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"

#include "support/SourceDir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// Members are built in declaration order, so t has already opened its session when sOldRok and
// sOldDatabaza are read; they hold the values found after that.
TPriznanieProstredie::TPriznanieProstredie(int nRok, const QDateTime& dHodiny)
    : sOldRok(SYS_Global->sRok), sOldDatabaza(SYS_Global->sDatabaza) {
  SYS_Global->sRok = QString::number(nRok);
  SYS_Global->sDatabaza = S("Firma_%1").arg(nRok);
  for (const char* s : {"XML", "FDF", "PDF"})
    QDir().mkpath(home.File(S(s)));
  t.s.owner.Exec(S("INSERT INTO ksz.firma (rok, firma_nazov, firma_nazov2, dic, icdph, ulica, cislo, psc, obec, "
                   "telefon, email, danovy_urad) VALUES (:rok, 'A & B (účtovníctvo) s.r.o.', '', '2020123456', "
                   "'SK2020123456', 'Hlavná', '12a', '04001', 'Košice', '055/622 45 67', 'uctaren@ab.sk', "
                   "'Daňový úrad Košice') ON CONFLICT (rok) DO UPDATE SET firma_nazov = excluded.firma_nazov, "
                   "dic = excluded.dic, icdph = excluded.icdph, ulica = excluded.ulica, cislo = excluded.cislo, "
                   "psc = excluded.psc, obec = excluded.obec, telefon = excluded.telefon, email = excluded.email, "
                   "danovy_urad = excluded.danovy_urad"),
                 {{S("rok"), nRok}});
  fOldOpener = SYS_DocumentOpener();
  // The lambda captures this, so the destructor has to take it out before the object is gone.
  // Returning true reports the file as opened, while its path is only noted.
  SYS_DocumentOpener() = [this](const QUrl& url) {
    aOtvorene << url.toLocalFile();
    return true;
  };
  TSYS_Hodiny::Nastav([dHodiny] { return dHodiny; });
}

TPriznanieProstredie::~TPriznanieProstredie() {
  TSYS_Hodiny::Nastav({});
  SYS_DocumentOpener() = fOldOpener;
  SYS_Global->sRok = sOldRok;
  SYS_Global->sDatabaza = sOldDatabaza;
}

TREP_DPH_Napocet_PriznanieForm& TPriznanieDialog::Otvor(int nPodklady) {
  f.FormCreate();
  f.nSubjektAkt = nPodklady;
  // A failure is recorded without leaving the function, since ASSERT_TRUE works only where the
  // return type is void.
  EXPECT_TRUE(f.FInit(61, 64)) << t.s.Messages().toStdString();
  f.edtDPH_Osoba->setText(S("Ján Novák"));
  f.edtTelefon->setText(S("0903/12345678901"));
  f.cmbEDane->setCurrentIndex(f.cmbEDane->count() - 1); // the file only
  return f;
}

QStringList TPriznanieProstredie::Subory(const char* sPriecinok) const {
  QStringList a;
  for (const QString& s : QDir(home.File(S(sPriecinok))).entryList(QDir::Files, QDir::Name))
    a << home.File(S(sPriecinok) + u'/' + s);
  return a;
}

QString Vzor(const QString& sNazov, const QByteArray& aObsah) {
  QFile f(SourceDir() + S("/tests/reports/vat/golden/") + sNazov);
  // A golden file that cannot be opened counts as a difference too, and the bytes are still
  // written out below.
  if (f.open(QIODevice::ReadOnly) && f.readAll() == aObsah)
    return {};
  QFile vystup(QDir::tempPath() + S("/kolmarx-") + sNazov);
  if (vystup.open(QIODevice::WriteOnly))
    vystup.write(aObsah);
  return S("differs from the golden file; the bytes written are in ") + vystup.fileName();
}

QString TPriznanieProstredie::Odovzdane() const { return spustac.Odovzdane(); }
