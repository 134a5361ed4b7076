/*
 * Sets up the journal grid and runs the journal consolidation started from it. The constructor
 * extends the record's own description with list columns, hands it to Vytvor, switches off New and
 * Delete, and registers FUpravaDennika under its function number. That method does its work inside
 * one transaction: period check, lock with the first count, rewrite, second count.
 */
#include "accounting/posting/UCT_DennikPrehlad.h"

#include "accounting/posting/UCT_DennikZaznam.h"
#include "accounting/posting/UCT_UpravaDennika.h"
#include "accounting/rules/UCT_KontrolaObdobia.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QAction>

namespace {

// The dimension columns of one side, in the order the grid shows them.
struct TRozmer {
  // The column name without its side prefix, so one table serves both md_ and dal_.
  const char* sStlpec;
  // UTF-8 text, decoded with fromUtf8 where it is used; fromLatin1 would turn each accented letter
  // into two wrong characters.
  const char* sNadpis;
  bool bOdkaz; // a record of a folder, shown by its code
};
const TRozmer aRozmery[] = {{"ucet", "účet", true},          {"utvar", "Útvar", true},    {"okruh", "Okruh", true},
                            {"partner", "Partner", true},    {"parznak", "Pár. znak", false},
                            {"pracovnik", "Pracovník", true}, {"stroj", "Stroj", true},    {"skpmat", "Skp. mat.", true}};

} // namespace

TUCT_DennikPrehlad::TUCT_DennikPrehlad() {
  TSYS_ZaznamPopis popis = TUCT_DennikZaznam::PopisTriedy();
  popis.Zoznam(QStringLiteral("refer"), QStringLiteral("Položka"), 90)
      .Zoznam(QStringLiteral("prv_doklad_refer"), QStringLiteral("Prv. doklad"), 90)
      .Zoznam(QStringLiteral("prv_riadok"), QStringLiteral("R."), 35)
      .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma"), 100)
      .Suma()
      .Tucny()
      .Zoznam(QStringLiteral("mesiac"), QStringLiteral("Účt. mesiac"), 85);
  // Adds sixteen columns, the eight of MD before the eight of DAL.
  for (const char* sStrana : {"md", "dal"})
    for (const TRozmer& r : aRozmery) {
      const QString s = QString::fromLatin1(sStrana) + QLatin1Char('_') + QString::fromLatin1(r.sStlpec);
      // The account opens the block of its side, so it alone names the side, is wider and is bold:
      // md with ucet is headed "MD účet", while md with utvar is just "Útvar".
      const bool bUcet = qstrcmp(r.sStlpec, "ucet") == 0;
      const QString sNadpis =
          (bUcet ? QString::fromLatin1(sStrana).toUpper() + QLatin1Char(' ') : QString()) + QString::fromUtf8(r.sNadpis);
      // A reference is listed through its code, as md_utvar_refer; the pairing mark is read
      // directly as md_parznak.
      popis.Zoznam(r.bOdkaz ? s + QStringLiteral("_refer") : s, sNadpis, bUcet ? 80 : 60);
      if (bUcet)
        popis.Tucny();
    }
  Vytvor(popis.Zoznam(QStringLiteral("datum"), QStringLiteral("Dátum"), 80)
             .Zoznam(QStringLiteral("prevzaty"), QStringLiteral("Prevzatý"), 60)
             .Zoznam(QStringLiteral("d_odovzd"), QStringLiteral("Dát. prevzatia"), 85));

  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);

  RegisterFunkcia(nFunkciaUprava, [this] { FUpravaDennika(); });
}

void TUCT_DennikPrehlad::FUpravaDennika() {
  // The dialog may be absent, and the consolidation then runs without this setting.
  if (frmParam)
    frmParam->bShowNoError = true;
  const TSYS_WaitCursor cursor;
  SYS_ConnectionForm->RunInTransaction(
      [](const QString& sCause) {
        // The cause goes to the log as a failure, and the returned sentence is the general message
        // for the whole function.
        SYS_Error->SetFail(sCause);
        return QStringLiteral("Úprava denníka nebola úspešná !");
      },
      [] {
        const int nUzivatel = SYS_ConnectionForm->FGetUzivatel();
        SYS_Error->SetInfo(QStringLiteral("Zahájenie úpravy účtovného denníka ..."));
        TSYS_Teplomer teplomer(QStringLiteral("Úprava denníka ..."));
        teplomer.Pozicia(1);
        // The period is checked before any line is locked or rewritten.
        KontrolaObdobia(QStringLiteral("úprava denníka"));
        const int nRok = SYS_Global->sRok.toInt();
        // The lock also returns the count of lines, so it has to come before Prebuduj: afterwards
        // the old count could no longer be obtained.
        const qint64 nPred = TUCT_UpravaDennika::Zamkni(nRok);
        TUCT_UpravaDennika::Prebuduj(nRok, nUzivatel);
        teplomer.Pozicia(100);
        // Counted inside the same transaction, so it already sees the rewritten lines. It must use
        // the same nRok as the lock, or the two counts would not be comparable.
        const qint64 nPo = TUCT_UpravaDennika::Pocet(nRok);
        SYS_Error->SetInfo(QStringLiteral("Počet pohybov PRED úpravou: %1").arg(nPred));
        SYS_Error->SetInfo(QStringLiteral("Počet pohybov PO úprave: %1").arg(nPo));
        SYS_Error->SetInfo(QStringLiteral("Úprava denníka bola úspešne vykonaná !"));
      });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_DennikPrehlad);
