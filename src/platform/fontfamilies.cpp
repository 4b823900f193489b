/*
 * Asks fontconfig for the faces whose family matches the given name, fetching only the family
 * property, and reports whether any came back; each fontconfig object is freed by its unique_ptr
 * on every return.
 */
#include "platform/fontfamilies.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace n7v {

bool fontfamilyinstalled(const QString& family)
{
    const QByteArray name = family.toUtf8();
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> faces(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    // A failed listing gives a null set, which counts as not installed.
    return faces && faces->nfont > 0;
}

}  // namespace n7v
