#include "accounting/posting/UCT_DennikZaznam.h"

// The document and every dimension of both sides show the code of the record they name.
TSYS_ZaznamPopis TUCT_DennikZaznam::PopisTriedy() {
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
  const QString sRegister = QStringLiteral("ksz.subjekty"), sKluc = QStringLiteral("cislo_subjektu");
  popis.Odkaz(QStringLiteral("prv_doklad"), sRegister, sKluc, aRefer);
  for (const QString& sStrana : {QStringLiteral("md_"), QStringLiteral("dal_")})
    for (const QString& s : {QStringLiteral("ucet"), QStringLiteral("utvar"), QStringLiteral("okruh"),
                             QStringLiteral("partner"), QStringLiteral("pracovnik"), QStringLiteral("stroj"),
                             QStringLiteral("skpmat")})
      popis.Odkaz(sStrana + s, sRegister, sKluc, aRefer);
  return popis;
}

TUCT_DennikZaznam::TUCT_DennikZaznam() {
  // Nobody sees a line's code before it is saved: the save numbers it, and a new
  // line reads no proposal it would only replace.
  bCisloPriUlozeni = true;
  Popis = PopisTriedy();
}

KOLMAR_REGISTER_ZAZNAM(TUCT_DennikForm, TUCT_DennikZaznam);
