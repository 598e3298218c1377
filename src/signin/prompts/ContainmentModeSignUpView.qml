import QtQuick
import Quorin.SignIn
import Quorin.Ui

ContainmentModeSignUpPrompt {
    visible: false
    anchors.fill: parent
    userNameInputField: userName
    emailInputField: email
    passwordInputField: password
    passwordConfirmInputField: confirmation
    validateButton: validate
    backButton: back
    errorMessageLayout: form.errorPanel

    AccountForm {
        id: form

        titleKey: "REGISTRATION_TITLE"

        FormText { key: "REGISTRATION_TEXT" }
        FormField { id: userName; key: "ACCOUNT_FORM_USER_NAME" }
        FormField { id: email; key: "ACCOUNT_FORM_EMAIL"; icon: "mail" }
        FormField { id: password; key: "ACCOUNT_FORM_PASSWORD"; isPassword: true }
        FormField { id: confirmation; key: "ACCOUNT_FORM_CONFIRMATION"; isPassword: true }

        FormButtons {
            QuorinButtonDock { id: back; textKeyword: "ACCOUNT_FORM_BACK"; width: parent.share }
            QuorinButtonDock { id: validate; textKeyword: "ACCOUNT_FORM_CONFIRM"; isPrimary: true; width: parent.share }
        }
    }
}
