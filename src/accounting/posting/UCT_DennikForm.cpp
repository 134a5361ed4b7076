#include "accounting/posting/UCT_DennikForm.h"

#include "system/core/SYS_ComboBoxStyle.h"
#include "system/ui/editors/SYS_FormLayout.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>

using namespace SYS_Layout;

namespace {
const QStringList aRozmery = {QStringLiteral("ucet"),      QStringLiteral("utvar"), QStringLiteral("okruh"),
                              QStringLiteral("partner"),   QStringLiteral("pracovnik"), QStringLiteral("stroj"),
                              QStringLiteral("skpmat")};
}

TSYS_ZaznamPopis TUCT_DennikForm::Popis() {
  TSYS_ZaznamPopis popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.dennik"))
                               .Stlpce({QStringLiteral("prv_riadok"), QStringLiteral("md_parznak"),
                                        QStringLiteral("dal_parznak"), QStringLiteral("suma")})
                               .Stlpec(QStringLiteral("datum"))
                               .Format(QStringLiteral("dd.mm.yyyy"))
                               .Stlpec(QStringLiteral("d_odovzd"))
                               .Format(QStringLiteral("dd.mm.yyyy"))
                               .Stlpec(QStringLiteral("prevzaty"))
                               .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie), QStringLiteral("Nie"))
                               .Stlpce({QStringLiteral("typ_riadku"), QStringLiteral("mesiac")});
  const QStringList aRefer{QStringLiteral("refer")};
  popis.Odkaz(QStringLiteral("prv_doklad"), QStringLiteral("ksz.subjekty"), QStringLiteral("cislo_subjektu"), aRefer);
  for (const QString& sStrana : {QStringLiteral("md_"), QStringLiteral("dal_")})
    for (const QString& s : aRozmery)
      popis.Odkaz(sStrana + s, QStringLiteral("ksz.subjekty"), QStringLiteral("cislo_subjektu"), aRefer);
  return popis;
}

TUCT_DennikForm::TUCT_DennikForm() {
  setObjectName(QStringLiteral("UCT_DennikForm"));
  setWindowTitle(QStringLiteral("Účtovný denník"));
  ZaznamHlavicky = Popis();

  TSYS_FormLayout layout(tsMain, Hlavicka);
  layout.Row("Prvotný doklad:", Edit("prv_doklad_refer").ReadOnly(), "Číslo položky:", Edit("prv_riadok").ReadOnly())
      .Row("Suma dokladu:", Calc("suma").ReadOnly(), "Dátum:", Date("datum").ReadOnly())
      .Row("Účtovný mesiac:", Combo("mesiac", TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Mesiac)).ReadOnly(), "",
           Check("prevzaty", QStringLiteral("Prevzatý")).ReadOnly(),
           Check("typ_riadku", QStringLiteral("Storno riadok")).Hodnoty(QStringLiteral("S"), QStringLiteral("Z")).ReadOnly());
  // The two sides stand in two columns under their titles.
  const int nRow = layout.Layout()->rowCount();
  layout.Layout()->addWidget(new QLabel(QStringLiteral("   Strana MD   "), tsMain), nRow, 1);
  layout.Layout()->addWidget(new QLabel(QStringLiteral("   Strana DAL   "), tsMain), nRow, 3);
  layout.Row("Účet:", Lookup("md_ucet_refer").ReadOnly(), "Účet:", Lookup("dal_ucet_refer").ReadOnly())
      .Row("Útvar:", Lookup("md_utvar_refer").ReadOnly(), "Útvar:", Lookup("dal_utvar_refer").ReadOnly())
      .Row("Okruh:", Lookup("md_okruh_refer").ReadOnly(), "Okruh:", Lookup("dal_okruh_refer").ReadOnly())
      .Row("Partner:", Lookup("md_partner_refer").ReadOnly(), "Partner:", Lookup("dal_partner_refer").ReadOnly())
      .Row("Párovací znak:", Edit("md_parznak").ReadOnly(), "Párovací znak:", Edit("dal_parznak").ReadOnly())
      .Row("Pracovník:", Lookup("md_pracovnik_refer").ReadOnly(), "Pracovník:",
           Lookup("dal_pracovnik_refer").ReadOnly())
      .Row("Stroj:", Lookup("md_stroj_refer").ReadOnly(), "Stroj:", Lookup("dal_stroj_refer").ReadOnly())
      .Row("Skp. mat.:", Lookup("md_skpmat_refer").ReadOnly(), "Skp. mat.:", Lookup("dal_skpmat_refer").ReadOnly());
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_DennikForm);
