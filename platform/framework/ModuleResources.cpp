/*
 * Holds every registered resource in one function-local static table and answers lookups by id
 * from its maps. Adding under an id already present replaces the earlier entry. The Find functions
 * return pointers into the table. Icons and bitmaps are stored as factories that run on each load.
 */
#include "platform/framework/ModuleResources.h"

namespace {

// The entry with this id, or null.
template <class Map>
const typename Map::mapped_type* FindEntry(const Map& map, unsigned id)
{
    auto it = map.find(id);
    // The pointer stays valid because nothing erases an entry, but adding the same id again
    // replaces what it points at.
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

ModuleResources::Table& ModuleResources::Resources()
{
    // Built on first call, so resources can be added before any other use without depending on
    // static initialisation order.
    static Table table;
    return table;
}

void ModuleResources::AddString(unsigned id, const QString& text)
{
    Resources().strings[id] = text;
}

QString ModuleResources::LoadString(unsigned id)
{
    const QString* text = FindEntry(Resources().strings, id);
    return text ? *text : QString();
}

bool ModuleResources::HasString(unsigned id)
{
    return Resources().strings.count(id) != 0;
}

void ModuleResources::AddMenu(unsigned id, std::vector<MenuItem> popups)
{
    Resources().menus[id] = std::move(popups);
}

const std::vector<ModuleResources::MenuItem>* ModuleResources::FindMenu(unsigned id)
{
    return FindEntry(Resources().menus, id);
}

void ModuleResources::AddAccelerators(unsigned id, std::vector<Accelerator> keys)
{
    Resources().accelerators[id] = std::move(keys);
}

const std::vector<ModuleResources::Accelerator>* ModuleResources::FindAccelerators(unsigned id)
{
    return FindEntry(Resources().accelerators, id);
}

void ModuleResources::AddToolBar(unsigned id, ToolBar toolBar)
{
    Resources().toolBars[id] = std::move(toolBar);
}

const ModuleResources::ToolBar* ModuleResources::FindToolBar(unsigned id)
{
    return FindEntry(Resources().toolBars, id);
}

void ModuleResources::AddIcon(unsigned id, std::function<QIcon()> make)
{
    Resources().icons[id] = std::move(make);
}

QIcon ModuleResources::LoadIcon(unsigned id)
{
    const auto* make = FindEntry(Resources().icons, id);
    // An id registered with an empty function loads like a missing one: a null icon.
    return make && *make ? (*make)() : QIcon();
}

void ModuleResources::AddBitmap(unsigned id, std::function<QPixmap()> make)
{
    Resources().bitmaps[id] = std::move(make);
}

QPixmap ModuleResources::LoadBitmap(unsigned id)
{
    const auto* make = FindEntry(Resources().bitmaps, id);
    return make && *make ? (*make)() : QPixmap();
}
