/*
 * Checks the two ways a stored code turns into its Slovak description. Field handlers take the
 * field's text and return a description, while column objects hold the whole list of codes and
 * texts together with an alignment. Both are called on a const style object, so a lookup can't
 * depend on a setup call made on it first.
 */
#include "system/core/text/SYS_ComboBoxStyle.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

} // namespace

// Field handlers compare the field's text exactly: a code of another column, a
// zero-padded month or an unpadded asset item is not a code.
TEST(SYS_ComboBoxStyle, FieldHandlersGiveDescriptionOrEmpty) {
  const TSYS_ComboBoxStyle style;
  using THandler = QString (TSYS_ComboBoxStyle::*)(const QString&) const;
  struct {
    // A pointer to a const member function lets a row name the handler it tests, so the same text
    // can go to two handlers: "C" is a code for DC_StavSkladDokladu_Atr but gives nothing for
    // DC_StavDokladu_Atr.
    THandler fHandler;
    const char* sValue;
    const char* sText;
  } cases[] = {
      {&TSYS_ComboBoxStyle::DC_StavDokladu_Atr, "Z", "Zapísaný"},
      {&TSYS_ComboBoxStyle::DC_StavDokladu_Atr, "C", ""},
      {&TSYS_ComboBoxStyle::DC_StavDokladu_Atr, "z", ""},
      {&TSYS_ComboBoxStyle::DC_StavSkladDokladu_Atr, "R", "Realizovaný"},
      {&TSYS_ComboBoxStyle::DC_StavSkladDokladu_Atr, "C", "Čiastočne stornovaný"},
      {&TSYS_ComboBoxStyle::DC_Mesiac_Atr, "1", "január"},
      {&TSYS_ComboBoxStyle::DC_Mesiac_Atr, "12", "december"},
      {&TSYS_ComboBoxStyle::DC_Mesiac_Atr, "13", ""},
      {&TSYS_ComboBoxStyle::DC_Mesiac_Atr, "01", ""},
      {&TSYS_ComboBoxStyle::DC_Mesiac_Atr, "", ""},
      {&TSYS_ComboBoxStyle::DC_MajPohybPolozka_Atr, "09", "Odpis od 1.1."},
      {&TSYS_ComboBoxStyle::DC_MajPohybPolozka_Atr, "9", ""},
  };
  // Qt compares a null and an empty QString as equal, so either one passes for an unknown code.
  for (const auto& c : cases)
    EXPECT_EQ((style.*c.fHandler)(U(c.sValue)), U(c.sText)) << c.sValue;
}

// A column gives its codes in item order, with stored values of the column's
// type, so that the grid matches them against the field's value.
TEST(SYS_ComboBoxStyle, ColumnsKeepOrderTypeAndAlignment) {
  const TSYS_ComboBoxStyle style;

  const TSYS_ComboColumn& sklad = style.DC_StavSkladDokladu();
  QStringList aValues, aTexts;
  for (const TSYS_ComboItem& item : sklad.aItems) {
    aValues << item.vValue.toString();
    aTexts << item.sText;
  }
  EXPECT_EQ(aValues, QStringList({"Z", "R", "S", "C"}));
  EXPECT_EQ(aTexts.last(), U("Čiastočne stornovaný"));
  EXPECT_EQ(sklad.nAlignment, Qt::AlignLeft);

  const TSYS_ComboColumn& login = style.DC_TypLoginu();
  // ASSERT, not EXPECT: the lines below read index 2, which must not happen on a shorter list.
  ASSERT_EQ(login.aItems.size(), 3);
  // The type is checked apart from the value, because toInt() would also give -1 for the text
  // "-1".
  EXPECT_EQ(login.aItems[2].vValue.typeId(), QMetaType::Int);
  EXPECT_EQ(login.aItems[2].vValue.toInt(), -1);
  EXPECT_EQ(login.aItems[2].sText, U("Len admin"));
  // Text() looks up by the code's written form even though the item stores an int.
  EXPECT_EQ(login.Text(QStringLiteral("-1")), U("Len admin"));
  EXPECT_EQ(login.nAlignment, Qt::AlignHCenter);
  EXPECT_EQ(style.DC_DMSpecTyp().nAlignment, Qt::AlignHCenter);

  const TSYS_ComboColumn& mesiac = style.DC_Mesiac();
  ASSERT_EQ(mesiac.aItems.size(), 12);
  // The list counts from 0 and the months from 1, so index 4 holds month 5.
  EXPECT_EQ(mesiac.aItems[4].vValue, QVariant(5));
  EXPECT_EQ(mesiac.aItems[4].sText, U("máj"));
  // These codes are stored as text although they look like numbers, unlike the months above.
  EXPECT_EQ(style.DC_MajPohybTyp().aItems[9].vValue.typeId(), QMetaType::QString);
  EXPECT_EQ(style.DC_MajPohybTyp().Text(QStringLiteral("10")), U("Automatický odpis"));
}
