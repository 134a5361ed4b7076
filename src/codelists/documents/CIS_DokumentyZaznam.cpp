/*
 * Saves an attached document and, when db is "A", its file's content with it. FBeforeUpdate
 * compares the new and old value of db: a document already stored passes without a look at its
 * file, any other must pass the check of its path, and one newly set to "A" gets its content from
 * NacitajSubor. Errors raised as EKolmar on the way become a reported message and a refused save.
 */
#include "codelists/documents/CIS_DokumentyZaznam.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"

#include <QFile>

namespace {
constexpr qint64 nBlok = 1048576;
} // namespace

TSYS_ZaznamPopis TCIS_DokumentyZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.dokumenty"))
      .Stlpce({QStringLiteral("db"), QStringLiteral("popis"), QStringLiteral("cesta"), QStringLiteral("poznamka"),
               QStringLiteral("subor")});
}

TCIS_DokumentyZaznam::TCIS_DokumentyZaznam() { Popis = PopisTriedy(); }

bool TCIS_DokumentyZaznam::FAfterReset() {
  // Any setting other than "1", an empty one included, gives "N".
  Pole("db").SetAsString(SYS_Global->sDocumentIntoDB == QLatin1String("1") ? QStringLiteral("A") : QStringLiteral("N"));
  return true;
}

// The content counts as stored when the database already holds it with "A"; such a
// document is saved without its file.
bool TCIS_DokumentyZaznam::FBeforeUpdate() {
  const TSYS_Field& db = Pole("db");
  const bool bVDatabaze = db.AsString() == QLatin1String("A");
  // Reading again would replace the stored content with whatever lies at the path now, or block
  // the save if the file is gone.
  if (bVDatabaze && db.OldValue().toString() == QLatin1String("A"))
    return true;
  const QString sCesta = Pole("cesta").AsString();
  try {
    KontrolaObycajnehoSuboru(sCesta);
    if (!bVDatabaze)
      return true;
    Pole("subor").SetAsBlob(NacitajSubor(sCesta));
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
}

bool TCIS_DokumentyZaznam::VymazPrepojenia(int nCislo) {
  try {
    SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("DELETE FROM ksz.dokumenty_pripojene WHERE ksz.dokumenty_pripojene.dokument_cs = :cislo"),
        {{QStringLiteral("cislo"), nCislo}});
    // A document without links deletes no row and still succeeds.
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

QByteArray TCIS_DokumentyZaznam::NacitajSubor(const QString& sCesta) {
  const QString sSubor = Uvodzovky(sCesta);
  QFile f(sCesta);
  // Turns away a file that is too large before any of it is read.
  if (f.size() > nMaxSubor)
    throw EKolmar(QStringLiteral("Súbor ") + sSubor +
                  QStringLiteral(" je väčší ako 1 GB, do databázy ho nie je možné uložiť !"));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    throw EKolmar(QStringLiteral("Súbor ") + sSubor + QStringLiteral(" sa nedá otvoriť: ") + f.errorString());
  QByteArray aSubor;
  // Reserving the whole size spares repeated reallocation while the blocks are appended.
  aSubor.reserve(f.size());
  for (;;) {
    const QByteArray aBlok = f.read(nBlok);
    if (aBlok.isEmpty()) {
      // An empty block comes both at the end of the file and after a read error; only error()
      // tells them apart, so a broken read is not taken for a complete file.
      if (f.error() != QFileDevice::NoError)
        throw EKolmar(QStringLiteral("Súbor ") + sSubor + QStringLiteral(" sa nedá prečítať: ") + f.errorString());
      return aSubor;
    }
    // Catches a file that grows while it is read. At exactly 1 GiB the 1024th block would bring
    // 1072693248 bytes to 1073741824, one above nMaxSubor.
    if (aSubor.size() + aBlok.size() > nMaxSubor)
      throw EKolmar(QStringLiteral("Súbor ") + sSubor +
                    QStringLiteral(" je väčší ako 1 GB, do databázy ho nie je možné uložiť !"));
    aSubor.append(aBlok);
  }
}

KOLMAR_REGISTER_ZAZNAM(TCIS_DokumentyForm, TCIS_DokumentyZaznam);
