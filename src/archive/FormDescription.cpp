/*
 * Finds a form description's row by field or control name, and gives a field's caption as a
 * QString.
 */
#include "archive/FormDescription.h"

#include <cstring>

namespace form {

const Field *Description::find(const char *fieldOrName) const
{
    for (const Field &f : fields) {
        // The first row whose field or name matches is returned; button rows have no field, so
        // only their name can match.
        if ((f.field && std::strcmp(f.field, fieldOrName) == 0) ||
            (f.name && std::strcmp(f.name, fieldOrName) == 0))
            return &f;
    }
    return nullptr;
}

QString Description::caption(const char *fieldName) const
{
    const Field *f = find(fieldName);
    // A missing row and a row without a caption both give a null QString.
    return f && f->caption ? QString::fromUtf8(f->caption) : QString();
}

} // namespace form
