#pragma once
// Conversions between the model's values and Qt's: UTF-8 strings, character positions (the model
// counts characters and keeps line breaks as CR LF; Qt counts UTF-16 units and breaks lines with a
// single LF), colours and twips.
#include <QColor>
#include <QString>
#include <string>

#include "ui/surface.h"

namespace ui::qt {

QString ToQString(const std::string& text);
std::string FromQString(const QString& text);
// A multi-line text: CR LF becomes LF, and back.
QString ToQPlainText(const std::string& text);
std::string FromQPlainText(const QString& text);

// Position in the Qt form of `modelText` (ToQString or ToQPlainText) of the model's character index,
// and back.
int QtPosition(const std::string& modelText, int modelIndex, bool plainText);
int ModelPosition(const std::string& modelText, int qtPosition, bool plainText);

// A 0x00BBGGRR colour.
QColor QColorFromBgr(Color color);

// A caption with "&" shown as it is (for controls whose mnemonics are off).
QString WithoutMnemonic(const QString& caption);
// A caption as it is read out: without the "&" that marks its mnemonic ("&&" is one "&").
QString PlainCaption(const QString& caption);

}  // namespace ui::qt
