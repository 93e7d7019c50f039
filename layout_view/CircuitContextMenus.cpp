/*
 * Registers two context menus with the module resources. Each menu is a single titled popup whose
 * children are commands, and default Item{} entries stand between groups. The mirrored symmetric
 * circuit command is the only one created checked. ID_REMOVE_CIRCUIT appears in both menus under
 * different labels.
 */
#include "layout_view/CircuitContextMenus.h"

#include "platform/framework/ModuleResources.h"
#include "res/Resource.h"

namespace {
using Item = ModuleResources::MenuItem;

// Builds a leaf item: command id, text converted from UTF-8, checked state, and no children.
Item Command(unsigned id, const char* text, bool checked = false)
{
    return Item{id, QString::fromUtf8(text), checked, {}};
}
} // namespace

void CircuitContextMenus::Register()
{
    ModuleResources::AddMenu(IDR_CIRCUIT_MENU, {
        Item{0, QStringLiteral("Circuit"), false, {
            Command(ID_ADD_CIRCUIT, "Add circuit"),
            Command(ID_REMOVE_CIRCUIT, "Remove circuit"),
            Item{},
            Command(ID_COPY_CIRCUIT, "Copy circuit"),
            Command(ID_ADD_CIRCUIT_TO_SELECTION, "Add circuit to selection"),
            Command(ID_PASTE_CIRCUIT, "Paste circuit ..."),
            Item{},
            Command(ID_CREATE_SYMMETRIC_CIRCUIT, "Create simmetric circuit"),
            Command(ID_CREATE_MIRRORED_SYMMETRIC_CIRCUIT, "Create mirrored simmetric circuit", true),
            Item{},
            Command(ID_GENERATE_SYMMETRIC_FOR_ALL, "Generate simmetric circuits for all circuits"),
            Command(ID_GENERATE_MIRRORED_SYMMETRIC_FOR_ALL, "Generate mirrored simmetric circtuis for all circuits"),
            Item{},
        }},
    });
    // The multi-circuit menu holds a single command.
    ModuleResources::AddMenu(IDR_MULTI_CIRCUIT_MENU, {
        Item{0, QStringLiteral("Multi-circuit"), false, {
            Command(ID_REMOVE_CIRCUIT, "Remove current circuit"),
        }},
    });
}
