#include "accounting/posting/UCT_DennikPrehlad.h"

#include "accounting/posting/UCT_UpravaDennika.h"
#include "accounting/rules/UCT_KontrolaObdobia.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_WaitCursor.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QAction>

namespace {

// The dimension columns of one side, in the order the grid shows them.
struct TRozmer {
  const char* sStlpec;
  const char* sNadpis;
  bool bOdkaz; // a record of a folder, shown by its code
};
const TRozmer aRozmery[] = {{"ucet", "účet", true},          {"utvar", "Útvar", true},    {"okruh", "Okruh", true},
                            {"partner", "Partner", true},    {"parznak", "Pár. znak", false},
                            {"pracovnik", "Pracovník", true}, {"stroj", "Stroj", true},    {"skpmat", "Skp. mat.", true}};

} // namespace

TUCT_DennikPrehlad::TUCT_DennikPrehlad() {
  QString sStlpce = QStringLiteral("SELECT ksz.dennik.cislo_subjektu, subjekty.refer AS refer, subjekty.nazov AS nazov, "
                                   "doklad.refer AS prv_doklad_refer, ksz.dennik.prv_riadok, ksz.dennik.suma, "
                                   "ksz.dennik.mesiac");
  QStringList aJoin{QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = "
                                   "ksz.dennik.cislo_subjektu"),
                    QStringLiteral("  LEFT OUTER JOIN ksz.subjekty doklad ON doklad.cislo_subjektu = ksz.dennik.prv_doklad")};
  for (const char* sStrana : {"md", "dal"})
    for (const TRozmer& r : aRozmery) {
      const QString s = QString::fromLatin1(sStrana) + QLatin1Char('_') + QString::fromLatin1(r.sStlpec);
      if (!r.bOdkaz) {
        sStlpce += QStringLiteral(", ksz.dennik.") + s;
        continue;
      }
      sStlpce += QStringLiteral(", %1.refer AS %1_refer").arg(s);
      aJoin << QStringLiteral("  LEFT OUTER JOIN ksz.subjekty %1 ON %1.cislo_subjektu = ksz.dennik.%1").arg(s);
    }
  sStlpce += QStringLiteral(", ksz.dennik.datum, ksz.dennik.d_odovzd, ksz.dennik.prevzaty");
  QStringList aSql{sStlpce, QStringLiteral("  FROM ksz.dennik")};
  aSql << aJoin << QStringLiteral(" ORDER BY refer");
  Hlavicka.SQL = aSql;
  Hlavicka.AfterOpen = [](TSYS_DataSet& ds) {
    ds.FieldByName(QStringLiteral("suma")).DisplayFormat = QStringLiteral(",0.00");
    ds.FieldByName(QStringLiteral("datum")).DisplayFormat = QStringLiteral("dd.mm.yyyy");
    ds.FieldByName(QStringLiteral("d_odovzd")).DisplayFormat = QStringLiteral("dd.mm.yyyy");
    ds.FieldByName(QStringLiteral("prevzaty")).OnGetText = [](const TSYS_Field&, const QVariant& v) {
      return v.toString() == QLatin1String("A") ? QStringLiteral("Ano") : QStringLiteral("Nie");
    };
  };

  DevGrid->AddColumn(QStringLiteral("refer"), QStringLiteral("Položka"), 90);
  DevGrid->AddColumn(QStringLiteral("prv_doklad_refer"), QStringLiteral("Prv. doklad"), 90);
  DevGrid->AddColumn(QStringLiteral("prv_riadok"), QStringLiteral("R."), 35);
  DevGrid->SetColumnBold(DevGrid->AddColumn(QStringLiteral("suma"), QStringLiteral("Suma"), 100), true);
  DevGrid->AddColumn(QStringLiteral("mesiac"), QStringLiteral("Účt. mesiac"), 85);
  for (const char* sStrana : {"md", "dal"})
    for (const TRozmer& r : aRozmery) {
      const QString s = QString::fromLatin1(sStrana) + QLatin1Char('_') + QString::fromLatin1(r.sStlpec);
      const bool bUcet = qstrcmp(r.sStlpec, "ucet") == 0;
      const QString sNadpis =
          (bUcet ? QString::fromLatin1(sStrana).toUpper() + QLatin1Char(' ') : QString()) + QString::fromUtf8(r.sNadpis);
      const int nCol = DevGrid->AddColumn(r.bOdkaz ? s + QStringLiteral("_refer") : s, sNadpis, bUcet ? 80 : 60);
      DevGrid->SetColumnBold(nCol, bUcet);
    }
  DevGrid->AddColumn(QStringLiteral("datum"), QStringLiteral("Dátum"), 80);
  DevGrid->AddColumn(QStringLiteral("prevzaty"), QStringLiteral("Prevzatý"), 60);
  DevGrid->SetColumnVisible(DevGrid->AddColumn(QStringLiteral("cislo_subjektu")), false);

  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);

  RegisterFunkcia(nFunkciaUprava, [this] { FUpravaDennika(); });
}

void TUCT_DennikPrehlad::FUpravaDennika() {
  if (frmParam)
    frmParam->bShowNoError = true;
  const TSYS_WaitCursor cursor;
  SYS_ConnectionForm->RunInTransaction(
      [](const QString& sCause) {
        SYS_Error->SetFail(sCause);
        return QStringLiteral("Úprava denníka nebola úspešná !");
      },
      [] {
        const int nUzivatel = SYS_ConnectionForm->FGetUzivatel();
        SYS_Error->SetInfo(QStringLiteral("Zahájenie úpravy účtovného denníka ..."));
        TSYS_Teplomer teplomer(QStringLiteral("Úprava denníka ..."));
        teplomer.Pozicia(1);
        KontrolaObdobia(QStringLiteral("úprava denníka"));
        const int nRok = SYS_Global->sRok.toInt();
        const qint64 nPred = TUCT_UpravaDennika::Zamkni(nRok);
        TUCT_UpravaDennika::Prebuduj(nRok, nUzivatel);
        teplomer.Pozicia(100);
        const qint64 nPo = TUCT_UpravaDennika::Pocet(nRok);
        SYS_Error->SetInfo(QStringLiteral("Počet pohybov PRED úpravou: %1").arg(nPred));
        SYS_Error->SetInfo(QStringLiteral("Počet pohybov PO úprave: %1").arg(nPo));
        SYS_Error->SetInfo(QStringLiteral("Úprava denníka bola úspešne vykonaná !"));
      });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_DennikPrehlad);
