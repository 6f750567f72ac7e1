#pragma once

/** Empty base shared by the panels whose menus list notes and scales; it
    carries no data and no operations. */
class VkBrindle_ComboBox_MenuItemHandler
{
};
