/*
 * Keeps the program's strings, menus, accelerator tables, toolbars, icons and bitmaps in one
 * process-wide table keyed by numeric id. The Add functions fill it; the Load, Has and Find
 * functions read it. Adding under an id already present replaces the earlier entry. Icons and
 * bitmaps are stored as functions that build them, so each load builds a new one.
 */
#include "platform/ModuleResources.h"

ModuleResources::Table& ModuleResources::Resources()
{
    // A function-local static is built on its first use, so Add calls made during other static
    // initialisation still find the table; nothing here locks it.
    static Table table;
    return table;
}

void ModuleResources::AddString(unsigned id, const QString& text)
{
    Resources().strings[id] = text;
}

QString ModuleResources::LoadString(unsigned id)
{
    const auto& strings = Resources().strings;
    auto it = strings.find(id);
    // An unknown id gives an empty string; HasString tells that case apart from a string
    // registered as empty.
    return it == strings.end() ? QString() : it->second;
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
    const auto& menus = Resources().menus;
    auto it = menus.find(id);
    // A missing id gives null rather than an empty list, so a caller can tell an unknown menu from
    // one with no popups.
    return it == menus.end() ? nullptr : &it->second;
}

void ModuleResources::AddAccelerators(unsigned id, std::vector<Accelerator> keys)
{
    Resources().accelerators[id] = std::move(keys);
}

const std::vector<ModuleResources::Accelerator>* ModuleResources::FindAccelerators(unsigned id)
{
    const auto& tables = Resources().accelerators;
    auto it = tables.find(id);
    return it == tables.end() ? nullptr : &it->second;
}

void ModuleResources::AddToolBar(unsigned id, ToolBar toolBar)
{
    Resources().toolBars[id] = std::move(toolBar);
}

const ModuleResources::ToolBar* ModuleResources::FindToolBar(unsigned id)
{
    const auto& bars = Resources().toolBars;
    auto it = bars.find(id);
    return it == bars.end() ? nullptr : &it->second;
}

void ModuleResources::AddIcon(unsigned id, std::function<QIcon()> make)
{
    Resources().icons[id] = std::move(make);
}

QIcon ModuleResources::LoadIcon(unsigned id)
{
    const auto& icons = Resources().icons;
    auto it = icons.find(id);
    // An id that is missing, or registered with an empty function, gives a null icon instead of
    // calling an empty std::function, which would throw std::bad_function_call.
    return it == icons.end() || !it->second ? QIcon() : it->second();
}

void ModuleResources::AddBitmap(unsigned id, std::function<QPixmap()> make)
{
    Resources().bitmaps[id] = std::move(make);
}

QPixmap ModuleResources::LoadBitmap(unsigned id)
{
    const auto& bitmaps = Resources().bitmaps;
    auto it = bitmaps.find(id);
    return it == bitmaps.end() || !it->second ? QPixmap() : it->second();
}
