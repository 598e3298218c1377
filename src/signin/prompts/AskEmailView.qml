import QtQuick
import Quorin.SignIn
import Quorin.Ui

AskEmailPrompt {
    visible: false
    anchors.fill: parent
    emailInputField: email
    validateButton: validate
    skipButton: skip
    errorMessageLayout: form.errorPanel

    AccountForm {
        id: form

        titleKey: "ASK_EMAIL_TITLE"

        FormText { key: "ASK_EMAIL_TEXT" }
        FormField { id: email; key: "ACCOUNT_FORM_EMAIL"; icon: "mail" }

        FormButtons {
            QuorinButtonDock { id: skip; textKeyword: "ACCOUNT_FORM_LATER"; width: parent.share }
            QuorinButtonDock { id: validate; textKeyword: "ACCOUNT_FORM_CONFIRM"; isPrimary: true; width: parent.share }
        }
    }
}
