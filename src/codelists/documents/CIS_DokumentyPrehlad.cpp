/*
 * Lists the attached documents, narrows them to the working year while the box is ticked, and
 * stores the files of marked documents in the database on request. FDokumentDoDB calls
 * UlozDokumentDoDB for each of them in a transaction of its own, so a failing document does not
 * undo those already committed. The file itself is copied by the record's FBeforeUpdate, which
 * reacts to db changing to "A".
 */
#include "codelists/documents/CIS_DokumentyPrehlad.h"

#include "codelists/documents/CIS_DokumentyZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"
#include "system/ui/overview/SYS_FilterPolicko.h"

#include <QCheckBox>

TCIS_DokumentyPrehlad::TCIS_DokumentyPrehlad() {
  Vytvor(TCIS_DokumentyZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 90)
             .Zoznam(QStringLiteral("db"), QStringLiteral("DB"), 40)
             .Zoznam(QStringLiteral("popis"), QStringLiteral("Popis"), 200)
             .Zoznam(QStringLiteral("cesta"), QStringLiteral("Meno a cesta"), 300)
             .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 200)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 100)
             .Skryty());

  chkAkt = FilterPolicko(*this, QStringLiteral("zobraziť len záznamy z aktuálneho roka"), QStringLiteral("chkAkt"), 8, 14);
  RegisterFunkcia(nFunkciaDokumentDoDB, [this] { FDokumentDoDB(); });
}

QString TCIS_DokumentyPrehlad::FGetFilter() {
  // Begins with AND, so it can only follow a condition already present; the empty text leaves the
  // list unnarrowed.
  return chkAkt->isChecked() ? QStringLiteral(" AND (subjekty.rok = :AKTROK:)") : QString();
}

void TCIS_DokumentyPrehlad::UlozDokumentDoDB(int nCislo) {
  const std::unique_ptr<TSYS_Zaznam> pDokument = CreateTriedaZaznam(55);
  if (!pDokument->FRetrieve(nCislo))
    throw EKolmar(QStringLiteral("Uloženie dokumentu nebolo úspešné !"));
  TSYS_Field& db = pDokument->Pole("db");
  // Has to be refused here: with "A" as the old value FBeforeUpdate would return true without
  // reading the file, and the document would count as newly stored.
  if (db.AsString() == QLatin1String("A"))
    throw EKolmar(QStringLiteral("Dokument už bol uložený do databázy !"));
  pDokument->Hlavicka.Edit();
  // The old value is now something other than "A" and the new one is "A", the combination for
  // which FBeforeUpdate reads the file into subor.
  db.SetAsString(QStringLiteral("A"));
  if (!pDokument->FUpdate(true))
    throw EKolmar(QStringLiteral("Uloženie dokumentu nebolo úspešné !"));
}

void TCIS_DokumentyPrehlad::FDokumentDoDB() {
  // Numbers that are not positive are dropped before counting, so they affect neither the progress
  // nor the final balance.
  QList<int> aDokumenty;
  for (int n : aSubjekty)
    if (n > 0)
      aDokumenty << n;
  const int nPocet = int(aDokumenty.size());
  int nUspesne = 0;
  if (SYS_TeplomerForm) {
    SYS_TeplomerForm->BeginProgress();
    SYS_TeplomerForm->SetCaption(QStringLiteral("Dodatočné uloženie dokumentov do DB ..."));
  }
  TSYS_ConnectionForm& dm = *SYS_ConnectionForm;
  for (int k = 0; k < nPocet; ++k) {
    // Shows the share finished before this document: three documents give 0, 33 and 67. With none
    // the loop does not run, so nothing is divided by zero.
    if (SYS_TeplomerForm)
      SYS_TeplomerForm->SetPosition(qRound(100.0 / nPocet * k));
    const int nCislo = aDokumenty[k];
    const QString sRefer = Uvodzovky(GetReferSubjektu(nCislo));
    // A document counts once its transaction committed.
    if (dm.RunInTransaction([](const QString& sCause) { return sCause; }, [&] {
          SYS_Error->SetInfo(QStringLiteral("Zahájenie uloženia dokumentu ") + sRefer + QStringLiteral(" do databázy ..."));
          UlozDokumentDoDB(nCislo);
          SYS_Error->SetInfo(QStringLiteral("Dokument ") + sRefer + QStringLiteral(" bol úspešne uložený do DB !"));
        }))
      ++nUspesne;
  }
  if (SYS_TeplomerForm)
    SYS_TeplomerForm->EndProgress();
  SYS_Error->SetInfo(QStringLiteral("Dodatočné uloženie dokumentov do DB bolo dokončené."));
  // Five documents of which two failed are reported as 3/5.
  SYS_Error->SetInfo(QStringLiteral("Bilancia úspešnosti: %1/%2 ").arg(nUspesne).arg(nPocet));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_DokumentyPrehlad);
