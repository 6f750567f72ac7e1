/*
 * Shows JUCE alert windows without a modal state and keeps each one in `boxes`, with its question
 * number, until a button or withdraw closes it. show rewires every TextButton to call close with
 * its command ID. close moves the window to `closing`, schedules its deletion on the message loop,
 * and then passes the button result to the answer. Questions are numbered from 1 upward, so 0 can
 * stand for no question.
 */
#include "editor/VkJuceMessages.h"

namespace
{
std::unique_ptr<juce::AlertWindow> makeBox (const juce::String& title, const juce::String& message,
                                            const juce::String& ok, const juce::String& cancel, int numButtons,
                                            juce::Component* attachedTo)
{
    // Taking the look of the component the box sits over keeps the box in that component's style;
    // without one, the default look is used.
    auto& look = attachedTo != nullptr ? attachedTo->getLookAndFeel() : juce::LookAndFeel::getDefaultLookAndFeel();
    // The window createAlertWindow returns is owned from here on; show moves it into boxes.
    return std::unique_ptr<juce::AlertWindow> (look.createAlertWindow (title, message, ok, cancel, {},
                                                                       juce::MessageBoxIconType::NoIcon, numButtons,
                                                                       attachedTo));
}
} // namespace

VkJuceMessages::~VkJuceMessages()
{
    masterReference.clear();
}

void VkJuceMessages::showMessage (const juce::String& title, const juce::String& message,
                                  juce::Component* attachedTo)
{
    // Question 0 and a null answer: withdraw never matches this box, and its button closes it
    // without a reply.
    show (makeBox (title, message, "OK", {}, 1, attachedTo), 0, nullptr);
}

int VkJuceMessages::askOkCancel (const juce::String& title, const juce::String& message,
                                 std::function<void (bool ok)> answer)
{
    // Counting starts at 1, so the returned number is never 0.
    const int question = ++questionsAsked;

    // The look numbers the buttons of a two-button box: OK 1, Cancel 0.
    show (makeBox (title, message, "OK", "Cancel", 2, nullptr), question, [answer = std::move (answer)] (int result)
    {
        if (answer)
            answer (result != 0);
    });

    return question;
}

void VkJuceMessages::withdraw (int question)
{
    const auto open = std::find_if (boxes.begin(), boxes.end(),
                                    [question] (const auto& b) { return question != 0 && b.question == question; });

    if (open != boxes.end())
        close (open->window.get(), 0, nullptr);
}

void VkJuceMessages::show (std::unique_ptr<juce::AlertWindow> box, int question, Answer answer)
{
    // If the look returns no window, nothing is shown and the answer is never called.
    if (box == nullptr)
        return;

    // Each button (and its key: Return, Escape) would only end a modal state;
    // here it closes the box and answers.
    juce::WeakReference<VkJuceMessages> self (this);
    auto* window = box.get();

    for (auto* child : window->getChildren())
    {
        if (auto* button = dynamic_cast<juce::TextButton*> (child))
        {
            // Each button keeps its own copy of the answer and the command ID the look gave it.
            // The weak reference drops a click that comes after this object is gone.
            button->onClick = [self, window, result = button->getCommandID(), answer]
            {
                if (self != nullptr)
                    self->close (window, result, answer);
            };
        }
    }

    // Appending at the end keeps openBoxes in opening order.
    boxes.push_back ({ std::move (box), question });
    window->setVisible (true);
    window->toFront (true);
}

void VkJuceMessages::close (juce::AlertWindow* box, int buttonResult, const Answer& answer)
{
    const auto open = std::find_if (boxes.begin(), boxes.end(), [box] (const auto& b) { return b.window.get() == box; });

    // A box no longer in boxes, because it was already closed or withdrawn, is ignored, so each
    // box is answered at most once.
    if (open == boxes.end())
        return;

    // Called from the box's own button (or while it may be on the stack):
    // hidden now, deleted once it has returned.
    box->setVisible (false);
    closing.push_back (std::move (open->window));
    boxes.erase (open);

    juce::WeakReference<VkJuceMessages> self (this);
    juce::MessageManager::callAsync ([self, box]
    {
        if (self == nullptr)
            return;

        auto& list = self->closing;
        // Only this box's entry is removed; other boxes closed in the meantime wait for their own
        // deferred call.
        list.erase (std::remove_if (list.begin(), list.end(), [box] (const auto& b) { return b.get() == box; }),
                    list.end());
    });

    // A copy: the box's button holds the original, and the answer may open another box.
    if (auto reply = answer)
        reply (buttonResult);
}

std::vector<juce::AlertWindow*> VkJuceMessages::openBoxes() const
{
    std::vector<juce::AlertWindow*> open;

    for (const auto& box : boxes)
        open.push_back (box.window.get());

    return open;
}
