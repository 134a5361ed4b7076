#pragma once
#include "support/Klavesnica.h"

#include <QComboBox>
#include <QList>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>

// Types the texts into the window's editors named so, in order, leaving each by
// odchod; a combo box's entry is picked.
inline void NapisPolia(QWidget& f, const QList<std::pair<const char*, const char*>>& aPolia,
                       TKlavesnica::TOdchod odchod) {
  for (const auto& [sEditor, sText] : aPolia) {
    QWidget* p = f.findChild<QWidget*>(QString::fromUtf8(sEditor));
    ASSERT_NE(p, nullptr) << sEditor;
    if (auto* pCombo = qobject_cast<QComboBox*>(p))
      ASSERT_TRUE(TKlavesnica::Vyber(pCombo, QString::fromUtf8(sText), odchod)) << sEditor;
    else
      TKlavesnica::Napis(p, QString::fromUtf8(sText), odchod);
  }
}
